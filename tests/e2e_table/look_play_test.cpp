// Screenshots of the table: the basic stage of a new game and full tables with
// six figurines. They are kept in the build folder (shots/) to be looked at.
#include <cmath>
#include <filesystem>

#include "TablePlay.h"
#include "platform/Png.h"
#include "table/StageLayouts.h"

namespace {

const std::string kShots = PLUMTIK_BINARY_DIR "/shots/";

// Mean difference of two same-sized shots over a box of layout units.
double difference(const pt::Picture& a, const pt::Picture& b, pt::Vec2 centre, float half) {
    const float scale = float(a.width) / 1080;
    const int x0 = int((540 + centre.x - half) * scale), x1 = int((540 + centre.x + half) * scale);
    const int y0 = int((960 - centre.y - half) * scale), y1 = int((960 - centre.y + half) * scale);
    double sum = 0;
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
            for (int c = 0; c < 3; ++c, ++n) {
                size_t i = (size_t(y) * a.width + x) * 4 + c;
                sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
            }
    return n ? sum / n : 0;
}

}  // namespace

class TableLook : public TablePlay {
protected:
    pt::Picture shoot(const GameData* record, const std::string& name) {
        session.reset();
        if (record) prepare(*record);
        std::filesystem::create_directories(kShots);
        step("wait 3.2\nshot " + kShots + name);
        auto picture = pt::decodePng(kShots + name);
        EXPECT_TRUE(picture) << name;
        return picture.value_or(pt::Picture{});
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
    const pt::Picture basic = shoot(nullptr, "table-basic.png");
    const GameData fullBasic = fullTable("B00");
    const pt::Picture full = shoot(&fullBasic, "table-full-basic.png");
    const GameData fullKitchen = fullTable("B03");
    shoot(&fullKitchen, "table-full-B03.png");
    ASSERT_EQ(basic.width, 540);
    ASSERT_EQ(basic.height, 960);
    ASSERT_EQ(full.width, basic.width);

    for (int n = 0; n < 6; ++n)
        EXPECT_GT(difference(basic, full, stageLayout("B00")->at(size_t(n)), 100), 8)
            << "a figurine stands at place " << n + 1;
    EXPECT_EQ(difference(basic, full, {-480, 900}, 40), 0) << "the stage itself is the same";
}
