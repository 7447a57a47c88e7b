/*
 * Places 1 to 8 get the starter codes and levels; index 0 and the other members keep their
 * declared defaults.
 */
#include "state/GameData.h"

void applyStarterTable(GameData& data) {
    for (int place = 1; place <= 6; ++place) data.Slot[place] = "D00";
    data.Slot[7] = "B00";
    data.Slot[8] = "C99";
    for (int position = 1; position <= 8; ++position) data.SlotVol[position] = 0;
}

GameData newGameRecord() {
    GameData data;
    applyStarterTable(data);
    return data;
}
