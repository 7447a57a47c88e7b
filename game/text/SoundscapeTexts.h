#pragma once
// Captions of the soundscape tools around the table (the sleep timer, the presets,
// saving the table as audio), in Korean, English and Japanese.
#include <string_view>

namespace text {

struct Said {
    const char *Kor, *Eng, *Jpn;
    // The text in that language; nullptr for any other code, which leaves a caption as it is.
    const char* in(std::string_view lang) const {
        return lang == "Kor" ? Kor : lang == "Eng" ? Eng : lang == "Jpn" ? Jpn : nullptr;
    }
};

// clang-format off
inline constexpr Said kSleepOff{"끄기", "Off", "オフ"};
inline constexpr Said kSleepMinutes{"분", " min", "分"};  // after the number
inline constexpr Said kSleepTitle{"잠들기 타이머", "Sleep timer", "スリ-プタイマ-"};
// clang-format on

}  // namespace text
