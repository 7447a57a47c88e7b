// Presets played through the real controls: stored, the table changed, restored;
// a damaged presets file kept aside; presets naming what the record lost; the
// dice's random table, replayed by its seed.
#include "TablePlay.h"
#include "platform/Storage.h"
#include "state/ItemCode.h"

namespace {
const std::array<std::string, 9> kBeach = {"",    "D25", "D26", "D27", "D28",
                                           "D29", "D30", "B05", "C05"};
}

class PresetPlay : public TablePlay {
protected:
    void SetUp() override {
        TablePlay::SetUp();
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Slot = kBeach;
        r.Blist[0] = 1;
        r.BItemList = {"B00"};
        for (int n = 25; n <= 30; ++n) r.DGet[size_t(n)] = 1;
        r.BGet[5] = r.CGet[5] = 1;
        prepare(r);
    }
    std::string presetsPath() const {
        std::filesystem::create_directories(options.dataDir);
        return options.dataDir + "/presets.json";
    }
};

TEST_F(PresetPlay, AStoredTableComesBackAfterTheTableChanged) {
    step("wait 3.5\ntap Main/EditButton\nwait 0.3\ntap Main/Edit/Preset1/Save\nwait 0.3");
    ASSERT_TRUE(pt::fileExists(presetsPath()));
    auto d = step("tap Main/Edit/ClearAll\nwait 0.3");
    EXPECT_EQ(saved().Slot[1], "D00");
    EXPECT_EQ(saved().Dlist[25], 1);

    // A second store asks first; "Cancel" keeps the stored table.
    d = step("tap Main/Edit/Preset1/Save\nwait 0.3");
    EXPECT_EQ(object(d, "Main/Edit/PresetQuestion")["active"], true);
    step("tap Main/Edit/PresetQuestion/Window/No\nwait 0.3\ntap Main/Edit/Preset1\nwait 0.5");
    GameData back = saved();
    EXPECT_EQ(back.Slot, kBeach);
    for (int n = 25; n <= 30; ++n) EXPECT_EQ(back.Dlist[size_t(n)], 0) << n;
    EXPECT_TRUE(back.DItemList.empty());
    EXPECT_EQ(back.Blist[0], 1) << "the basic stage went back into stock";
}

// A store whose write failed once said "Table saved": it says it could not, and the
// preset stays as the file holds it.
TEST_F(PresetPlay, AStoreThatCouldNotBeWrittenSaysSoAndStoresNothing) {
    step("wait 3.5\ntap Main/EditButton\nwait 0.3");
    // A folder with something in it where the file goes: the rename over it fails.
    std::filesystem::create_directories(presetsPath() + "/kept");
    auto d = step("tap Main/Edit/Preset1/Save\nwait 0.3");
    EXPECT_EQ(object(d, "Main/Edit/PresetMessage")["active"], true);
    EXPECT_EQ(object(d, "Main/Edit/PresetMessage")["label"], "테이블을 저장하지 못했어요");
    EXPECT_EQ(object(d, "Main/Edit/Preset1/Empty")["active"], true) << "still empty";
    EXPECT_EQ(object(d, "Main/Edit/PresetQuestion")["active"], false);
}

TEST_F(PresetPlay, ADamagedFileIsKeptAsideAndMissingItemsAreSaid) {
    // A preset naming a figurine the record never held, beside a damaged one: the
    // whole file is refused and kept; then a preset that names one lost item.
    ASSERT_TRUE(pt::writeFileAtomic(presetsPath(), "{\"presets\":[{\"Slot\":3}]}"));
    step("wait 3.5\ntap Main/EditButton\nwait 0.3");
    EXPECT_TRUE(pt::fileExists(presetsPath() + ".damaged"));

    session.reset();
    nlohmann::json slot = kBeach;
    slot[1] = "D01";
    nlohmann::json p = {{"Slot", slot},
                        {"Slotturn", std::vector<bool>(9, false)},
                        {"SlotVol", std::vector<float>(9, 0.0f)}};
    ASSERT_TRUE(pt::writeFileAtomic(presetsPath(),
                                    nlohmann::json{{"presets", {nullptr, nullptr, p}}}.dump()));
    auto d = step("wait 3.5\ntap Main/EditButton\nwait 0.3\ntap Main/Edit/Preset3\nwait 0.3");
    EXPECT_EQ(saved().Slot[1], "D00")
        << "the place of a figurine the record does not hold stays empty";
    EXPECT_EQ(saved().Slot[2], "D26");
    EXPECT_EQ(saved().Dlist[25], 1) << "D25, no longer in the preset, went into stock";
    EXPECT_EQ(object(d, "Main/Edit/PresetMessage")["active"], true);
}

TEST_F(PresetPlay, TheDiceDrawARandomTableThatTheSameSeedReplays) {
    // More than the table holds, so that the draw has a choice to make.
    GameData r = saved();
    for (int n : {1, 2, 3, 7})
        r.Dlist[size_t(n)] = r.DGet[size_t(n)] = 1, r.DItemList.push_back(itemCode('D', n));
    r.Clist[2] = r.CGet[2] = 1;
    r.CItemList = {"C02"};
    prepare(r);
    const std::string save = e2e::readAll(savePath());
    std::vector<std::array<std::string, 9>> tables;
    for (uint64_t seed : {11, 11, 12}) {
        session.reset();
        std::ofstream(savePath()) << save;
        options.seed = seed;
        step("wait 3.5\ntap Main/EditButton\nwait 0.3\ntap Main/Edit/Random\nwait 0.5");
        const GameData after = saved();
        tables.push_back(after.Slot);
        int standing = 0;
        for (size_t p = 1; p <= 6; ++p) standing += after.Slot[p] != "D00";
        EXPECT_EQ(standing, 6) << "ten figurines held, six places";
        for (size_t p = 1; p <= 6; ++p) {
            if (after.Slot[p] == "D00") continue;
            EXPECT_EQ(after.Dlist[size_t(*itemNumber(after.Slot[p]))], 0) << after.Slot[p];
        }
    }
    EXPECT_EQ(tables[0], tables[1]) << "the same seed, the same table";
    EXPECT_NE(tables[0], tables[2]);
}
