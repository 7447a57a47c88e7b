// The full table played frame by frame: at every frame, drawing only what
// changed gives the pixels of a whole redraw, while the edit mode opens, a
// figurine's list comes up, the figurine is taken off and the edit mode
// closes again, a figurine pops at a touch, and the shop's page comes over the
// table and goes again; the idle table redraws a small part only.
#include "TablePlay.h"

TEST_F(TablePlay, EveryFrameDrawnInPartIsTheWholeRedrawsPicture) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", "B03", "C05"};
    prepare(r);
    options.seed = 3;
    step("wait 3.2");
    const long whole = 540L * 960;
    struct Stage {
        const char* lines;
        bool idle;  // nothing but the table's own moving parts
    };
    for (const Stage& s :
         {Stage{"wait 1", true}, Stage{"tap Main/EditButton", false},
          Stage{"tap Main/Edit/Slot2edit", false},
          Stage{"tap Main/Edit/EditList/Window/Delete", false}, Stage{"tap Main/EditButton", false},
          Stage{"tap Main/Table/Slot1pos/SlotD1", false},
          Stage{"tap UI/Navigation/ShopButton", false}, Stage{"tap Shop/shopBack", false}}) {
        step(s.lines);
        long partial = 0;
        for (int frame = 0; frame < 20; ++frame) {
            session->run(pt::kFrameSeconds);
            pt::Picture drawn = session->capture();
            long redrawn = session->screen().renderer().redrawnPixels();
            partial += redrawn < whole;
            // The first frame catches up with everything since the last drawing.
            if (s.idle && frame > 0) {
                EXPECT_LT(redrawn, whole / 4) << "the idle table, frame " << frame;
            }
            session->screen().renderer().invalidate();
            pt::Picture again = session->capture();
            ASSERT_EQ(drawn.pixels.size(), again.pixels.size());
            EXPECT_TRUE(drawn.pixels == again.pixels) << s.lines << ", frame " << frame;
        }
        EXPECT_GT(partial, 10) << s.lines << ": most frames are drawn in part, or not at all";
    }
}
