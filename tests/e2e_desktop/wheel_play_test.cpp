// The mouse wheel scrolls the list under the pointer, as a drag of that list
// would: the card page's 72 cards and the edit mode's list; elsewhere it does nothing.
#include <SDL.h>

#include "../e2e_table/TablePlay.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class WheelPlay : public TablePlay {
protected:
    // A wheel turned by these notches with the pointer over the middle of the object at path.
    void wheel(const std::string& path, float notches) {
        const pt::Object* o = session->scene().find(path);
        ASSERT_TRUE(o) << path;
        const pt::Vec2 at = session->screen().letterbox().toPixels(pt::worldRect(*o).centre());
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = int(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = int(at.x);
        e.wheel.mouseY = int(at.y);
        session->handle(e);
    }
    float offsetOf(const std::string& path) {
        return session->scene().find(path)->get<pt::ScrollView>()->offset();
    }
};

TEST_F(WheelPlay, TheWheelScrollsTheListUnderThePointer) {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Language = "Eng";
    for (int n = 1; n <= 12; ++n) {
        r.DGet[size_t(n)] = r.Dlist[size_t(n)] = 1;
        r.DItemList.push_back((n < 10 ? "D0" : "D") + std::to_string(n));
    }
    prepare(r);
    struct Case {
        const char* opens;
        std::string list;  // the pointer over its middle, over one of its entries
    } cases[] = {
        {"tap UI/Navigation/CollectButton\nwait 0.5\ntap Collection/Book/CardButton\nwait 0.5",
         "Collection/CardPage/Scroll"},
        {"tap Main/EditButton\nwait 0.6\ntap Main/Edit/Slot1edit\nwait 0.6",
         "Main/Edit/EditList/Window/Items/Scroll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        session.reset();
        step(std::string("wait 3.5\n") + c.opens);
        ASSERT_EQ(offsetOf(c.list), 0);
        wheel(c.list, -2);  // towards the player: what lies below comes up
        EXPECT_EQ(offsetOf(c.list), 2 * pt::PointerInput::kWheelStep);
        wheel(c.list, 1);
        EXPECT_EQ(offsetOf(c.list), pt::PointerInput::kWheelStep);
        wheel(c.list, 5);
        EXPECT_EQ(offsetOf(c.list), 0) << "no further than the top";
    }
    // Over the table, with no list under the pointer, the wheel changes nothing.
    session.reset();
    auto before = step("wait 3.5");
    wheel("Main/Camera", -3);
    EXPECT_EQ(step("wait 0")["objects"], before["objects"]);
}
