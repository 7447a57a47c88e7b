// Screenshots of the table: the basic stage of a new game and full tables with
// six figurines, kept in the build folder (shots/) to be looked at and checked
// for what they show.
#include "../e2e/ShotDifference.h"
#include "TablePlay.h"
#include "platform/Png.h"
#include "table/StageLayouts.h"

namespace {

using e2e::difference;

}  // namespace

class TableLook : public TablePlay {
protected:
    pt::Picture shoot(const GameData& record, const std::string& name) {
        session.reset();
        prepare(record);
        return TablePlay::shoot("wait 3.2", name);
    }
    static GameData fullTable(const char* stage) {
        GameData r = newGameRecord();
        r.Tutorial = true;
        r.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", stage, "C05"};
        return r;
    }
};

TEST_F(TableLook, TheBasicStageAndFullTablesShowEveryPlace) {
    options.seed = 1;
    GameData fresh = newGameRecord();
    fresh.Tutorial = true;  // the tutorial's panel would cover the table
    const pt::Picture basic = shoot(fresh, "table-basic.png");
    const GameData fullBasic = fullTable("B00");
    const pt::Picture full = shoot(fullBasic, "table-full-basic.png");
    const nlohmann::json fullDump = lastDump();
    const GameData fullKitchen = fullTable("B03");
    shoot(fullKitchen, "table-full-B03.png");
    const nlohmann::json kitchenDump = lastDump();
    ASSERT_EQ(basic.width, 540);
    ASSERT_EQ(basic.height, 960);
    ASSERT_EQ(full.width, basic.width);

    for (int n = 0; n < 6; ++n)
        EXPECT_GT(difference(basic, full, stageLayout("B00")->at(size_t(n)), 100), 8)
            << "a figurine stands at place " << n + 1;
    EXPECT_EQ(difference(basic, full, {-480, 900}, 40), 0) << "the stage itself is the same";

    // Each table shows its stage, its music's cover and its six figurines (a frame of each's
    // own animation), each at its place of the stage's layout.
    for (const auto& [record, dump] :
         {std::pair{&fullBasic, &fullDump}, std::pair{&fullKitchen, &kitchenDump}}) {
        const std::string stage = record->Slot[7];
        EXPECT_EQ(object(*dump, "Main/BGM")["sprite"], stage);
        EXPECT_EQ(object(*dump, "Main/SlotM/Cover")["sprite"], record->Slot[8] + "p");
        for (size_t n = 0; n < 6; ++n) {
            const std::string place = "Main/Table/Slot" + std::to_string(n + 1) + "pos";
            const std::string shown =
                object(*dump, place + "/SlotD" + std::to_string(n + 1))["sprite"];
            EXPECT_EQ(shown.substr(0, 3), record->Slot[n + 1]) << stage << " place " << n + 1;
            const nlohmann::json& at = object(*dump, place)["position"];
            EXPECT_EQ((pt::Vec2{at[0].get<float>(), at[1].get<float>()}), stageLayout(stage)->at(n))
                << stage << " place " << n + 1;
        }
    }
}
