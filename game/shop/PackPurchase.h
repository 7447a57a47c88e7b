#pragma once
// Buying a pack, a transaction on the record alone: the coin paid, one of the
// pack's eight items drawn with equal chance and recorded at once, and the record
// saved once, so that the spent coin never reaches the file without its item.
// Whether the player can pay is the purchase page's coin test; the page's
// opening then shows what was drawn.
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "state/GameData.h"

class DataManager;

constexpr int kPackPrice = 1;

struct PackDraw {
    std::string item;
    bool isNew = false;  // never obtained before this draw
    // False when the item drawn is at the copy limit: nothing paid, recorded or saved.
    bool paid = true;
};

// Nothing is paid, drawn or saved for a pack that is not eight codes.
std::optional<PackDraw> buyPack(DataManager& records, const std::vector<std::string>& pack,
                                pt::Random& random);

// A drawn item into the record: a copy more in stock and obtained, and its code in
// its kind's list where it is missing. Whether it was new (never obtained before).
bool recordItem(GameData& record, const std::string& code);
