// Presets: restoring a stored table by the edit mode's stock rules, the presets
// file beside the preferences, and the random table that goes on by the same rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/Storage.h"
#include "table/PresetStore.h"
#include "table/RandomTable.h"

namespace {

// Every copy ever obtained is in stock or standing on the table, and no count is negative.
void expectConsistent(const GameData& d) {
    for (char kind : {'B', 'C', 'D'}) {
        // For each kind, stock counts the copies not on the table, got the copies ever obtained,
        // and listed names the codes that have stock left.
        const auto& stock = kind == 'B' ? d.Blist : kind == 'C' ? d.Clist : d.Dlist;
        const auto& got = kind == 'B' ? d.BGet : kind == 'C' ? d.CGet : d.DGet;
        const auto& listed = kind == 'B' ? d.BItemList : kind == 'C' ? d.CItemList : d.DItemList;
        // Stops at 98, which leaves out C99, the code for no music: it has no copies to count.
        for (int n = 0; n < 99; ++n) {
            char code[4];
            std::snprintf(code, sizeof code, "%c%02d", kind, n);
            int standing = 0;
            for (size_t p = 1; p <= 8; ++p) standing += d.Slot[p] == code;
            EXPECT_GE(stock[size_t(n)], 0) << code;
            // The basic stage and the welcome music come with every table, not from a pack.
            if (n > 0) {
                // With two copies of D25 obtained and one standing, the stock must be 1.
                EXPECT_EQ(stock[size_t(n)] + standing, got[size_t(n)]) << code;
            }
            const bool isListed = std::find(listed.begin(), listed.end(), code) != listed.end();
            // The list and the counts have to change together: a code leaves the list with its
            // last copy and returns with the first one put back.
            EXPECT_EQ(isListed, stock[size_t(n)] > 0) << code;
        }
    }
}

// A record with the beach pack's six figurines, its stage and music obtained
// once each, and a second copy of D25; the given table standing.
GameData record(std::array<std::string, 9> table) {
    GameData d = newGameRecord();
    d.Slot = {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C00"};
    // B00 and C00 stand on the table at this point, so neither may be in stock as well.
    d.Blist[0] = 0;
    d.Clist[0] = 0;
    d.BItemList.clear();
    d.CItemList.clear();
    d.DItemList.clear();
    for (int n = 25; n <= 30; ++n) d.DGet[size_t(n)] = d.Dlist[size_t(n)] = 1;
    // Has to follow the loop, which sets D25 to 1 like the others.
    d.DGet[25] = d.Dlist[25] = 2;
    d.BGet[5] = d.Blist[5] = d.CGet[5] = d.Clist[5] = 1;
    for (int n = 25; n <= 30; ++n) d.DItemList.push_back("D" + std::to_string(n));
    d.BItemList = {"B05"};
    d.CItemList = {"C05"};
    // Put the table on by hand, as the edit mode would have.
    for (size_t p = 1; p <= 8; ++p) {
        const std::string& code = table[p];
        // These codes mean an empty place or no music and take nothing from stock.
        if (code == "D00" || code == "C99" || code.empty()) continue;
        auto& stock = code[0] == 'B' ? d.Blist : code[0] == 'C' ? d.Clist : d.Dlist;
        auto& listed = code[0] == 'B' ? d.BItemList : code[0] == 'C' ? d.CItemList : d.DItemList;
        const int n = std::stoi(code.substr(1));
        // The n > 0 test keeps B00 and C00 from going below zero, as their stock is already 0. The
        // code leaves the list only with its last copy: placing one D25 takes 2 to 1 and it stays
        // listed, while placing D26 takes 1 to 0 and removes it.
        if (n > 0 && --stock[size_t(n)] == 0)
            listed.erase(std::find(listed.begin(), listed.end(), code));
    }
    d.Slot = table;
    return d;
}

// Adds a turned place and volumes that differ from each other, so a restore that skipped them or
// mixed up the places would be noticed.
Preset preset(std::array<std::string, 9> slot) {
    Preset p;
    p.Slot = slot;
    p.Slotturn[2] = true;
    p.SlotVol = {0, -3, -6, -9, -12, -15, -20, -4, -8};
    return p;
}

}  // namespace

TEST(PresetRestore, PlacesWhatTheRecordHoldsAndLeavesTheRestEmpty) {
    // table is what stands before, wanted the preset's places, expected what stands afterwards.
    // missing counts the places whose wanted item could not be put there.
    struct Row {
        const char* what;
        std::array<std::string, 9> table, wanted, expected;
        int missing;
    };
    // A figurine place that cannot be filled becomes D00, the stage B00 and the music C99. In the
    // fourth row D01, B05, D99, Dxy and the empty text fail as figurines, B07 as a stage and D27
    // as music, which makes 7. Asking for D00 or C99 outright is not counted as missing.
    const Row rows[] = {
        {"an empty table takes the whole preset",
         {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C00"},
         {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"},
         {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"},
         0},
        {"items already standing elsewhere move to their places",
         {"", "D30", "D29", "D28", "D27", "D26", "D25", "B05", "C05"},
         {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C99"},
         {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C99"},
         0},
        {"two copies of a figurine stand twice, a third is missing",
         {"", "D00", "D00", "D00", "D00", "D00", "D00", "B05", "C05"},
         {"", "D25", "D25", "D25", "D00", "D00", "D00", "B05", "C05"},
         {"", "D25", "D25", "D00", "D00", "D00", "D00", "B05", "C05"},
         1},
        {"items never obtained or of the wrong kind are left out",
         {"", "D25", "D00", "D00", "D00", "D00", "D00", "B05", "C05"},
         {"", "D01", "B05", "D99", "Dxy", "", "D26", "B07", "D27"},
         {"", "D00", "D00", "D00", "D00", "D00", "D26", "B00", "C99"},
         7},
        {"codes match exactly: one with trailing characters is missing, never its first three",
         {"", "D00", "D00", "D00", "D00", "D00", "D00", "B05", "C05"},
         {"", "D26junk", "D2", "D00", "D00", "D00", "D00", "B05x", "C05 "},
         {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C99"},
         4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GameData d = record(row.table);
        // Checked before the restore too, so that a failure further down can be blamed on the
        // restore and not on the record built here.
        expectConsistent(d);
        EXPECT_EQ(restorePreset(d, preset(row.wanted)), row.missing);
        EXPECT_EQ(d.Slot, row.expected);
        EXPECT_TRUE(d.Slotturn[2]);
        EXPECT_EQ(d.SlotVol[7], -4);
        expectConsistent(d);
        // Restoring the same preset again changes nothing.
        const GameData once = d;
        // This time the wanted items are standing already, so the restore has to count them as
        // available and not as used up.
        restorePreset(d, preset(row.wanted));
        EXPECT_EQ(d.Slot, once.Slot);
        EXPECT_EQ(d.Dlist, once.Dlist);
        // Compares the length only, so the order of the list may change.
        EXPECT_EQ(d.DItemList.size(), once.DItemList.size());
    }
}

TEST(PresetFile, MissingIsEmptyDamagedIsKeptAsideAndAStoredOneComesBack) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/plumtik-presets-XXXXXX";
    const std::string dir = mkdtemp(name), path = dir + "/presets.json";
    for (const auto& p : loadPresets(path)) EXPECT_FALSE(p) << "no file: empty presets";

    PresetSlots stored;
    // Only the middle preset is filled, which also checks that an empty one is stored as empty and
    // that positions are kept.
    stored[1] = preset({"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"});
    ASSERT_TRUE(savePresets(path, stored));
    PresetSlots back = loadPresets(path);
    EXPECT_FALSE(back[0]);
    ASSERT_TRUE(back[1]);
    EXPECT_EQ(back[1]->Slot, stored[1]->Slot);
    EXPECT_EQ(back[1]->SlotVol, stored[1]->SlotVol);
    EXPECT_EQ(back[1]->Slotturn, stored[1]->Slotturn);

    // In turn: no JSON at all, two entries where three are needed, a Slot list that is too short,
    // and a Slot that is no list. In the last two the other entries are valid nulls, yet the whole
    // file is set aside.
    for (const char* damaged :
         {"not json", "{\"presets\":[null,null]}", "{\"presets\":[null,{\"Slot\":[]},null]}",
          "{\"presets\":[null,null,{\"Slot\":1}]}"}) {
        SCOPED_TRACE(damaged);
        // Written afresh in every round, because loading moves the damaged file away from its
        // path.
        ASSERT_TRUE(pt::writeFileAtomic(path, damaged));
        for (const auto& p : loadPresets(path)) EXPECT_FALSE(p);
        EXPECT_FALSE(pt::fileExists(path));
        auto aside = pt::readFile(path + ".damaged");
        // If there were no file set aside, the empty default would fail the check, since none of
        // the damaged texts is empty.
        EXPECT_EQ(aside.value_or(""), damaged) << "kept aside whole";
        // Removed so that the next round cannot pass on this round's copy.
        std::filesystem::remove(path + ".damaged");
    }
    std::filesystem::remove_all(dir);
}

TEST(RandomTable, PlacesOnlyWhatThePlayerHoldsAndTheSameSeedGivesTheSameTable) {
    const struct {
        const char* what;
        std::array<std::string, 9> table;
    } rows[] = {
        {"from an empty table", {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C00"}},
        {"from a full one", {"", "D30", "D29", "D28", "D27", "D26", "D25", "B05", "C05"}},
        {"with no music", {"", "D25", "D00", "D00", "D00", "D00", "D00", "B05", "C99"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::set<std::array<std::string, 9>> seen;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // restorePreset changes the record, so every seed starts from a new one.
            GameData d = record(row.table);
            const GameData before = d;
            pt::Random random(seed);
            const Preset drawn = randomTable(d, random);
            // The restore serves as the check: a drawn item that is not held, or is drawn more
            // often than it is held, would be counted as missing.
            EXPECT_EQ(restorePreset(d, drawn), 0) << "every item drawn is one the player holds";
            EXPECT_EQ(d.Slot, drawn.Slot);
            // The drawn preset carries the record's own turns and volumes, so restoring it leaves
            // them as they were.
            EXPECT_EQ(d.Slotturn, before.Slotturn);
            EXPECT_EQ(d.SlotVol, before.SlotVol);
            expectConsistent(d);
            // Seven figurine copies held (two of D25), six places: all but one stand.
            int placed = 0;
            for (size_t p = 1; p <= 6; ++p) placed += d.Slot[p] != "D00";
            EXPECT_EQ(placed, 6);
            EXPECT_TRUE(d.Slot[7] == "B05" || d.Slot[7] == row.table[7])
                << "a stage held: B05 or the one standing";
            seen.insert(d.Slot);

            pt::Random again(seed);
            // Needs a new generator with the same seed and a rebuilt record, since both of the
            // first ones have been used.
            EXPECT_EQ(randomTable(record(row.table), again).Slot, drawn.Slot)
                << "the same seed, the same table";
        }
        EXPECT_GT(seen.size(), 10u) << "the seeds give different tables";
    }
}

TEST(RandomTable, ANewGameGetsTheBasicTableAndAHugeCountIsNoBurden) {
    GameData d = newGameRecord();
    pt::Random random(7);
    // Nothing but the basic items is held, so the draw has to come back with empty places and the
    // basic stage.
    const Preset drawn = randomTable(d, random);
    EXPECT_EQ(restorePreset(d, drawn), 0);
    EXPECT_EQ(d.Slot[7], "B00");
    for (size_t p = 1; p <= 6; ++p) EXPECT_EQ(d.Slot[p], "D00");

    // A damaged count draws at most six copies of one figurine.
    GameData big = newGameRecord();
    // A pool with one entry per copy would need a billion entries here. Six are enough, as there
    // are six places to fill.
    big.Dlist[3] = 1'000'000'000;
    big.DItemList = {"D03"};
    const Preset full = randomTable(big, random);
    // D03 is the only figurine held, so it takes every place.
    for (size_t p = 1; p <= 6; ++p) EXPECT_EQ(full.Slot[p], "D03");
}
