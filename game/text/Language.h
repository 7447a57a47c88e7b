#pragma once
// The three languages of the game's texts, and one text in each of them.
#include <optional>
#include <string_view>

namespace text {

enum class Lang { Kor, Eng, Jpn };

// "Kor", "Eng" or "Jpn", compared exactly; any other code is no language, and a
// lookup in it finds nothing.
constexpr std::optional<Lang> languageOf(std::string_view code) {
    if (code == "Kor") return Lang::Kor;
    if (code == "Eng") return Lang::Eng;
    if (code == "Jpn") return Lang::Jpn;
    return std::nullopt;
}

struct Localized {
    std::string_view kor, eng, jpn;

    constexpr std::string_view in(Lang lang) const {
        switch (lang) {
            case Lang::Kor: return kor;
            case Lang::Eng: return eng;
            case Lang::Jpn: return jpn;
        }
        return {};
    }
};

}  // namespace text
