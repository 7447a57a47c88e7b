#pragma once
// The desktop share sheet's captions and notes, in Korean, English and Japanese:
// the sheet is drawn by the game there, so it speaks the player's language.
#include "text/SoundscapeTexts.h"

namespace text {

// clang-format off
inline constexpr Said kShareTitle{"공유", "Share", "共有"};
inline constexpr Said kShareSave{"저장", "Save", "保存"};
inline constexpr Said kShareCopy{"복사", "Copy", "コピ-"};
inline constexpr Said kShareView{"보기", "View", "表示"};
inline constexpr Said kShareOpenLink{"링크 열기", "Open link", "リンクを開く"};
inline constexpr Said kShareCancel{"취소", "Cancel", "キャンセル"};
inline constexpr Said kShareSaved{"사진 폴더에 저장했어요", "Saved to Pictures", "ピクチャに保存しました"};
inline constexpr Said kShareNotSaved{"사진을 저장하지 못했어요", "Could not save the picture", "画像を保存できませんでした"};
inline constexpr Said kShareCopied{"복사했어요", "Copied", "コピ-しました"};
inline constexpr Said kShareNotCopied{"복사하지 못했어요", "Could not copy", "コピ-できませんでした"};
inline constexpr Said kShareNotOpened{"열지 못했어요", "Could not open it", "開けませんでした"};
// clang-format on

}  // namespace text
