// The shell's widgets over the table (the coin counter, the free-coin widgets
// beside it, the navigation row) stand clear of every stage's figurines, so none
// of them hides a figurine the player has put down.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/Layout.h"
#include "table/StageLayouts.h"

namespace {

// What a figurine draws of its 300 x 300 place: the generated pictures leave
// about a tenth of their width clear at the sides and at the top.
pt::Rect figurineAt(pt::Vec2 place) {
    return {place.x - 120, place.y - 150, place.x + 120, place.y + 122};
}

bool overlaps(const pt::Rect& a, const pt::Rect& b) {
    return !a.intersect(b).empty();
}

}  // namespace

TEST_F(ShellTest, NoShellWidgetCoversAFigurineOfAnyStage) {
    open();
    const std::vector<std::string> widgets = {"UI/Coin",
                                              "UI/Charger",
                                              "UI/ADButton",
                                              "UI/Navigation/SettingButton",
                                              "UI/Navigation/ShopButton",
                                              "UI/Navigation/CollectButton"};
    for (int stage = 0; stage <= 12; ++stage) {
        const std::string code = (stage < 10 ? "B0" : "B") + std::to_string(stage);
        const auto layout = stageLayout(code);
        ASSERT_TRUE(layout) << code;
        for (size_t place = 0; place < layout->size(); ++place)
            for (const std::string& widget : widgets)
                EXPECT_FALSE(overlaps(pt::worldRect(*at(widget)), figurineAt(layout->at(place))))
                    << widget << " covers place " << place + 1 << " of " << code;
    }
}
