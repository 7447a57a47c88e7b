#pragma once
// A short text of the game in its three languages.
#include <string_view>

namespace text {

struct Said {
    const char *Kor, *Eng, *Jpn;
    // The text in that language; nullptr for any other code, which leaves a caption as it is.
    const char* in(std::string_view lang) const {
        return lang == "Kor" ? Kor : lang == "Eng" ? Eng : lang == "Jpn" ? Jpn : nullptr;
    }
};

}  // namespace text
