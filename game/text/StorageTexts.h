#pragma once
// What the game tells the player of its files: a save that failed, a second copy
// started on the same data folder.
#include "text/Said.h"

namespace text {

// clang-format off
inline constexpr Said kGameNotSaved{"게임을 저장하지 못했어요", "The game could not be saved", "ゲ-ムを保存できませんでした"};
inline constexpr Said kPresetNotSaved{"테이블을 저장하지 못했어요", "Could not save the table", "テ-ブルを保存できませんでした"};
inline constexpr Said kAlreadyRunning{"플럼틱테이블이 이미 실행 중이에요", "Plumtik Table is already running",
                                      "プラムティクテ-ブルはすでに起動しています"};
// clang-format on

}  // namespace text
