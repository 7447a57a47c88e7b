#pragma once
// The whole saved game: one record, saved as compact JSON with these members in
// this order.
#include <array>
#include <string>
#include <vector>

// A count of copies (the stock and obtained arrays) stays within this either way,
// however damaged the file it came from, so no count arithmetic can overflow.
constexpr int kMaxCount = 999'999;

// Each level's range, its slider's: from the off value (the music's lowest) up to 0 dB.
constexpr float kHighestDb = 0;
constexpr float kMasterLowestDb = -25, kEffectsLowestDb = -40, kStageLowestDb = -20,
                kPlaceLowestDb = -20, kMusicLowestDb = -40;

// One more copy; a count at the limit stays there.
inline void addCopy(int& count) {
    if (count < kMaxCount) count += 1;
}

struct GameData {
    bool Tutorial = false;
    bool Tutorial2 = false;
    bool Tutorial3 = false;
    float Mastervol = 0;
    float SEvol = 0;
    std::string Language = "Kor";
    int Pop = 0;
    int HighScore = 0;
    int Coin = 0;
    int SelectSlot = 0;
    std::array<std::string, 9> Slot{};  // 1-6 figurines, 7 stage, 8 music; 0 unused
    std::array<bool, 9> Slotturn{};
    std::array<float, 9> SlotVol{};
    std::array<int, 99> Blist{};
    std::array<int, 99> Clist{};
    std::array<int, 99> Dlist{};
    std::array<int, 99> BGet{};
    std::array<int, 99> CGet{};
    std::array<int, 99> DGet{};
    std::array<bool, 99> CardList{};
    std::vector<std::string> BItemList;
    std::vector<std::string> CItemList;
    std::vector<std::string> DItemList;

    bool operator==(const GameData&) const = default;
};

// The table of a new game: six empty figurine places, the basic stage, no music,
// every level at 0 dB.
void applyStarterTable(GameData& data);

// A fresh record with the starter table: what a new game starts from, and what a
// member missing from a save file falls back to.
GameData newGameRecord();
