#pragma once
// Captions of the soundscape tools around the table (the sleep timer, the presets,
// saving the table as audio, the pause, the wake-up alarm), in Korean, English and Japanese.
#include "text/Said.h"

namespace text {

// clang-format off
inline constexpr Said kSleepOff{"끄기", "Off", "オフ"};
inline constexpr Said kSleepMinutes{"분", " min", "分"};  // after the number
inline constexpr Said kSleepTitle{"잠들기 타이머", "Sleep timer", "スリ-プタイマ-"};
inline constexpr Said kPresetEmpty{"비어 있음", "Empty", "空き"};
inline constexpr Said kPresetReplace{"이 프리셋을 지금의 테이블로<br>바꿀까요?", "Replace this preset<br>with the table as it is now?",
                                     "このプリセットを今のテ-ブルに<br>置き換えますか？"};
inline constexpr Said kPresetYes{"바꾸기", "Replace", "置き換え"};
inline constexpr Said kPresetNo{"취소", "Cancel", "キャンセル"};
inline constexpr Said kPresetSaved{"테이블을 저장했어요", "Table saved", "テ-ブルを保存しました"};
// Followed by how many: the preset names items the collection no longer holds.
inline constexpr Said kPresetMissing{"없는 아이템은 비워 두었어요: ", "Items you don't have were left out: ",
                                     "持っていないアイテムは空けました："};
inline constexpr Said kAlarmOn{"켜짐", "On", "オン"};
inline constexpr Said kPaused{"일시정지됨", "Paused", "一時停止中"};
inline constexpr Said kAudioSaving{"저장하는 중…", "Saving…", "保存中…"};
inline constexpr Said kAudioSaved{"음악 폴더에 저장했어요", "Saved to Music", "ミュ-ジックに保存しました"};
inline constexpr Said kAudioNotSaved{"저장하지 못했어요", "Could not save", "保存できませんでした"};
// clang-format on

}  // namespace text
