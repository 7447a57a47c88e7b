// Every counter keeps its digits on its pill at the largest values it can show:
// the label drawn and then not, the pixels it changed are its ink, and that ink
// must lie on the pill and clear of the pill's icon.
#include <algorithm>
#include <cstdlib>

#include "../e2e_table/TablePlay.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace {

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// The pixels that the label changes, at a layout unit to the pixel.
Box inkOf(plumtik::Session& session, pt::Label& label) {
    const pt::Picture with = session.capture();
    const float alpha = label.color.a;
    label.color.a = 0;
    const pt::Picture without = session.capture();
    label.color.a = alpha;
    Box ink;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const size_t i = (size_t(y) * size_t(with.width) + size_t(x)) * 3;
            bool moved = false;
            for (int c = 0; c < 3; ++c)
                moved |= std::abs(int(with.pixels[i + c]) - int(without.pixels[i + c])) > 12;
            if (!moved) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// An object's rectangle in the frame's pixels (y down).
Box pixelsOf(const pt::Object& o) {
    const pt::Rect r = pt::worldRect(o);
    return {int(r.left + pt::kLayoutWidth / 2), int(pt::kLayoutHeight / 2 - r.top),
            int(r.right + pt::kLayoutWidth / 2), int(pt::kLayoutHeight / 2 - r.bottom)};
}

bool inside(const Box& ink, const Box& pill) {
    return ink.left >= pill.left && ink.right <= pill.right && ink.top >= pill.top &&
           ink.bottom <= pill.bottom;
}
bool overlaps(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

struct Counter {
    std::string label;  // the counter's label
    std::string pill;  // what its digits must stay on (the coin pill's free part right of its coin)
    std::string icon;  // what they must keep clear of; empty for none
    std::vector<const char*> values;
};

const std::string kToy =
    "wait 3.5\ntap UI/Navigation/ShopButton\nwait 0.5\ntap Shop/ToyEntry\nwait 0.5\n";
const std::string kList =
    "wait 3.5\ntap Main/EditButton\nwait 0.6\ntap Main/Edit/Slot1edit\nwait 0.6\n";
const std::string kEntry = "Main/Edit/EditList/Window/Items/Scroll/Content/D01";

}  // namespace

class CounterPlay : public TablePlay {};

TEST_F(CounterPlay, EveryCounterFitsItsPillAtItsLargestValues) {
    options.width = 1080;  // a layout unit to the pixel
    options.height = 1920;
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Language = "Eng";
    r.DGet[1] = r.Dlist[1] = 1;
    r.DItemList = {"D01"};
    prepare(r);
    struct Page {
        std::string script;
        std::vector<Counter> counters;
    };
    const Page pages[] = {
        {kToy + "tap Shop/Toy/justbutton\nwait 0.5\n",
         {{"UI/Coin/CoinText", "UI/Coin/CoinText", "", {"999", "1098", "2147483647"}},
          {"Shop/Toy/Pophistory",
           "Shop/Toy/Pophistory",
           "Shop/Toy/Pophistory/Bubble",
           {"9999", "99999", "999999", "2147483647"}}}},
        {kToy,
         {{"Shop/Toy/HighScoreT/ScoreT",
           "Shop/Toy/HighScoreT/ScoreT",
           "",
           {"999", "99999", "2147483647"}}}},
        {kList, {{kEntry + "/ItemQ", kEntry, kEntry + "/ItemImg", {"X999999"}}}},
    };
    for (const Page& page : pages) {
        session.reset();
        step(page.script);
        for (const Counter& c : page.counters) {
            pt::Object* o = session->scene().find(c.label);
            ASSERT_TRUE(o) << c.label;
            auto* label = o->get<pt::Label>();
            const pt::Object* pill = session->scene().find(c.pill);
            ASSERT_TRUE(pill) << c.pill;
            for (const char* value : c.values) {
                label->text = value;
                const Box ink = inkOf(*session, *label);
                ASSERT_FALSE(ink.empty()) << c.label << " " << value;
                EXPECT_TRUE(inside(ink, pixelsOf(*pill)))
                    << c.label << " \"" << value << "\" leaves its pill: ink x " << ink.left
                    << " to " << ink.right;
                if (!c.icon.empty()) {
                    const pt::Object* icon = session->scene().find(c.icon);
                    ASSERT_TRUE(icon) << c.icon;
                    EXPECT_FALSE(overlaps(ink, pixelsOf(*icon)))
                        << c.label << " \"" << value << "\" meets " << c.icon << ": ink from x "
                        << ink.left;
                }
            }
        }
    }
}
