// One figurine on a small scene of its own: what each kind of figurine loads,
// and its pop chances replayed against the same random draws.
#include "TableFixture.h"

namespace {

// Expected state of the figurine after one code is loaded. The rows are applied in turn to the
// same figurine, so a field may hold what an earlier row left behind.
struct Loaded {
    const char* code;
    const char* clip;  // the channel's own clip
    bool playing, loop, mute, animating;
    const char* sprite;
    const char* clip1;
    const char* clip2;
    bool isShort, isMiddle;
};

}  // namespace

// Builds one object with a channel, an image, an animator and the item script, and wires the
// script's references by hand. The figurine reads place 1 of the record, so a test changes it by
// writing Slot[1] and reloading.
class FigurineTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        pt::Object* o = scene.root().addChild("Figurine");
        channel = o->add<pt::AudioChannel>();
        image = o->add<pt::Image>();
        anim = o->add<pt::Animator>();
        pt::AnimState idle, pop;
        idle.name = "idle";
        idle.loop = true;
        pop.name = "pop";
        pop.length = 0.5f;
        // The vector takes copies of idle and pop, so changing the two locals after this line
        // would not reach the animator.
        anim->states = std::make_shared<const std::vector<pt::AnimState>>(std::vector{idle, pop});
        item = o->add<ItemScript>();
        item->slot = 1;
        item->Audio = channel;
        item->thisImg = image;
        item->Anim = anim;
        // D05 short, D07 middle, D09 and D72 both; every other figurine loops.
        item->Shortlist[5] = item->Shortlist[9] = item->Shortlist[72] = true;
        item->Middlelist[7] = item->Middlelist[9] = item->Middlelist[72] = true;
        // The place must be empty before the scene starts: the first test expects the channel to
        // be muted from creation, before anything is loaded.
        data().Slot[1] = "D00";
        scene.start();
    }

    // profileSet gets the place number and not the code, so the record has to be written first.
    void load(const char* code) {
        data().Slot[1] = code;
        item->profileSet(1);
    }
    // Draws one number from each generator over a wide range. They agree, bar a rare coincidence,
    // only if both have made the same draws since their common seed. Both advance alike, so a test
    // can go on comparing afterwards.
    bool inStep(pt::Random& twin) {
        return scene.random().range(0, 1 << 30) == twin.range(0, 1 << 30);
    }

    pt::AudioChannel* channel = nullptr;
    pt::Image* image = nullptr;
    pt::Animator* anim = nullptr;
    ItemScript* item = nullptr;
};

TEST_F(FigurineTest, EachKindLoadsItsPictureItsSoundsAndItsChannel) {
    EXPECT_TRUE(channel->mute()) << "created on an empty place";
    // Order matters here. D7 expects D02's picture and sounds because D02 is the row before it,
    // and D00 expects both flags set because D09 set them. Moving a row means working out its
    // neighbours' values again.
    const Loaded steps[] = {
        {"D02", "D02cp1", true, true, false, true, "D02", "D02cp1", "", false, false},
        {"D05", "", false, false, false, true, "D05", "D05cp1", "D05cp2", true,
         false},  // the loop stops
        {"D02", "D02cp1", true, true, false, true, "D02", "D02cp1", "", false,
         false},  // and starts again
        {"D7", "D02cp1", true, true, false, true, "D02", "D02cp1", "", false,
         false},  // malformed: kept
        {"D07", "D07cp1", false, false, false, true, "D07", "D07cp1", "", false, true},
        {"D09", "", false, false, false, true, "D09", "D09cp1", "D09cp2", true, true},
        {"D00", "", false, false, true, false, "D00", "", "", true, true},  // the flags stay
        {"D72", "", false, false, false, true, "D72", "D72cp1", "D72cp2", true, true},
        {"D80", "", false, true, false, true, "", "", "", false,
         false},  // past the lists: a loop with no sound
    };
    for (const Loaded& s : steps) {
        SCOPED_TRACE(s.code);
        pt::Random twin(0);
        // Both generators are seeded again for every row, so the speed check does not depend on
        // how many draws the earlier rows made.
        scene.random().seed(11);
        twin.seed(11);
        load(s.code);
        // A looping figurine has its sound as the channel's own clip. Short and middle ones leave
        // that empty and play clip1 or clip2 as one-shots when they pop.
        EXPECT_EQ(clipOf(*channel), s.clip);
        EXPECT_EQ(channel->isPlaying(), s.playing);
        EXPECT_EQ(channel->loop(), s.loop);
        EXPECT_EQ(channel->mute(), s.mute);
        EXPECT_EQ(anim->enabled, s.animating);
        EXPECT_EQ(spriteOf(image), s.sprite);
        EXPECT_EQ(item->clip1 ? item->clip1->name : "", s.clip1);
        EXPECT_EQ(item->clip2 ? item->clip2->name : "", s.clip2);
        EXPECT_EQ(item->PlayShort, s.isShort);
        EXPECT_EQ(item->PlayMiddle, s.isMiddle);
        // D7 is left out because a malformed code keeps the old speed, which came from the
        // previous row's seed. The std::string makes this a comparison of text and not of
        // pointers.
        if (s.animating && std::string(s.code) != "D7") {
            EXPECT_EQ(anim->speed, twin.range(0.7f, 1.3f));
        }
    }
}

TEST_F(FigurineTest, AnEmptyPlaceNeitherPopsNorDraws) {
    // D02 goes first so that the empty code has a playing figurine to clear, not a place that was
    // empty anyway.
    load("D02");
    load("D00");
    pt::Random twin(5);
    scene.random().seed(5);
    for (int i = 0; i < 50; ++i) item->Pop();
    EXPECT_EQ(spriteOf(image), "D00");
    EXPECT_NE(anim->lastPlayed(), "pop");
    EXPECT_TRUE(channel->oneShots().empty());
    // A looping figurine would have drawn once per chance, so fifty calls that drew anything would
    // show here even if none of them popped.
    EXPECT_TRUE(inStep(twin));
}

TEST_F(FigurineTest, ReloadingALoopRestartsItFromItsBeginning) {
    load("D02");
    const size_t frames = 2400;
    // Two floats per frame, left and right interleaved.
    std::vector<float> first(frames * 2), again(frames * 2);
    scene.audio().render(first.data(), frames);
    scene.audio().render(again.data(), frames);  // the loop moves on
    load("D02");
    scene.audio().render(again.data(), frames);
    // Past the old loop's fade-out, the new one is the clip from its start.
    const size_t from = 2 * pt::kMixRate / 100;
    // from is 10 ms of interleaved samples, and the comparison starts at twice that, 20 ms in. The
    // odd step of 97 makes it alternate between left and right samples.
    for (size_t i = 2 * from; i < 2 * frames; i += 97) ASSERT_EQ(again[i], first[i]) << i;
}

// Every chance is replayed with the same draws: whether it pops, which sound
// plays, and when a middle figurine rests.
TEST_F(FigurineTest, PopChancesFollowTheirKindsOddsSoundsAndRest) {
    struct Kind {
        const char* code;
        bool muted;
    };
    // One round of gaps lasts 10.2 seconds, with chances at 0, 1, 3.5, 4.5 and 5.2. For a middle
    // figurine the one at 0 is live and rests until 4, the one at 4.5 is live and rests until 8.5,
    // and the other three fall within a rest. So 240 of the 600 chances are live.
    const double gaps[] = {1.0, 2.5, 1.0, 0.7, 5.0};  // never within a frame of a rest's end
    for (const Kind& k : {Kind{"D02", false}, Kind{"D05", false}, Kind{"D07", false},
                          Kind{"D09", false}, Kind{"D05", true}}) {
        SCOPED_TRACE(std::string(k.code) + (k.muted ? " muted" : ""));
        load(k.code);
        // Loading a figurine unmutes the channel, so the mute has to be set after it. The seeding
        // below also comes after the load, which draws a speed of its own.
        channel->setMute(k.muted);
        channel->stop();
        pt::Random twin(0);
        scene.random().seed(23);
        twin.seed(23);
        const std::string code = k.code;
        // Says that the first chance is live. That holds for D09 too, although D07 ran before it:
        // D07's last rest ends at 8.5 of a 10.2 second round.
        double restUntil = -1;
        int pops = 0, firstSounds = 0, secondSounds = 0;
        for (int i = 0; i < 600; ++i) {
            // Resets the last played state, so that a "pop" seen below can only come from this
            // chance.
            anim->play("idle");
            const size_t sounding = channel->oneShots().size();
            const double now = scene.time();
            item->Pop();

            bool pop = false;
            const char* sound = nullptr;
            if (item->PlayShort && !item->PlayMiddle) {
                // The sound is drawn even when the figurine does not pop, and always after the
                // chance. Swapping the two draws would put the twin out of step. Three of 59
                // numbers pop, about 5 percent.
                int a = twin.range(1, 59), b = twin.range(1, 10);
                pop = a == 1 || a == 4 || a == 9;
                sound = b > 5 ? "cp2" : "cp1";
            } else if (item->PlayMiddle) {
                if (now >= restUntil) {
                    // The rest begins with every live chance, popped or not, and a resting
                    // figurine draws nothing.
                    restUntil = now + 4;
                    int a = twin.range(1, 99), b = twin.range(1, 10);
                    pop = a <= 29;
                    // D07 has no second sound but still draws b, so the twin must draw it as well.
                    sound = item->PlayShort && b > 5 ? "cp2" : "cp1";
                }
            } else {
                pop = twin.range(1, 99) <= 5;
            }
            // Muting takes away the sound only; the draws and the pop stay as they were.
            if (!pop || k.muted) sound = nullptr;

            ASSERT_EQ(spriteOf(image), pop ? code + "a" : code) << "chance " << i;
            ASSERT_EQ(anim->lastPlayed(), pop ? "pop" : "idle") << "chance " << i;
            auto now_sounding = channel->oneShots();
            ASSERT_EQ(now_sounding.size(), sounding + (sound ? 1 : 0)) << "chance " << i;
            if (sound) {
                ASSERT_EQ(now_sounding.back()->name, code + sound) << "chance " << i;
            }
            pops += pop;
            firstSounds += sound && std::string(sound) == "cp1";
            secondSounds += sound && std::string(sound) == "cp2";
            scene.advance(gaps[i % 5]);
        }
        EXPECT_TRUE(inStep(twin)) << "no draw beyond the described ones";
        // Guards against a replay that agrees because nothing happened. About 30 pops are to be
        // expected at 5 in 99 over 600 chances, and about 70 for a middle figurine.
        EXPECT_GT(pops, 5);
        if (!k.muted && item->PlayShort) {
            EXPECT_TRUE(firstSounds > 0 && secondSounds > 0);
        }
        if (!k.muted && item->PlayMiddle && !item->PlayShort) {
            EXPECT_EQ(secondSounds, 0);
        }
    }
}

TEST_F(FigurineTest, TheMiddleRestOutlastsAReload) {
    load("D07");
    pt::Random twin(0);
    scene.random().seed(3);
    twin.seed(3);
    item->Pop();  // a live chance: two draws and the rest begins
    twin.range(1, 99);
    twin.range(1, 10);
    scene.advance(1);
    load("D07");
    // The reload draws a new speed, which the twin has to follow before the generators are
    // compared.
    twin.range(0.7f, 1.3f);
    item->Pop();  // still resting
    EXPECT_TRUE(inStep(twin));
    // Now 4.5 seconds after the first pop. Had the resting chance at 1 second started a new rest,
    // it would last until 5 and this chance would draw nothing.
    scene.advance(3.5);
    item->Pop();
    twin.range(1, 99);
    twin.range(1, 10);
    EXPECT_TRUE(inStep(twin)) << "live again after four seconds";
}

// A touch is a chance that always comes up: the same draws, the pop at once,
// the sound its kind would choose, and a middle figurine's rest.
TEST_F(FigurineTest, ATouchAlwaysPopsWithTheSoundItsKindWouldChoose) {
    struct Kind {
        const char* code;
        bool muted;
    };
    for (const Kind& k : {Kind{"D02", false}, Kind{"D05", false}, Kind{"D07", false},
                          Kind{"D09", false}, Kind{"D05", true}, Kind{"D07", true}}) {
        SCOPED_TRACE(std::string(k.code) + (k.muted ? " muted" : ""));
        load(k.code);
        scene.advance(4.1);  // past any rest of the kind before
        channel->setMute(k.muted);
        channel->stop();
        pt::Random twin(0);
        scene.random().seed(31);
        twin.seed(31);
        const std::string code = k.code;
        for (int touch = 0; touch < 3; ++touch) {
            anim->play("idle");
            const size_t sounding = channel->oneShots().size();
            item->Tap();
            const char* sound = nullptr;
            if (item->PlayShort && !item->PlayMiddle) {
                // The first number is drawn and thrown away, since a touch pops whatever it says.
                // D02 takes neither branch: unlike a chance, a touch on a looping figurine draws
                // nothing.
                twin.range(1, 59);
                sound = twin.range(1, 10) > 5 ? "cp2" : "cp1";
            } else if (item->PlayMiddle && touch == 0) {
                // The three touches come at 0, 1 and 2 seconds, inside one rest of four. The later
                // two still pop, but without a draw or a sound.
                twin.range(1, 99);
                const int b = twin.range(1, 10);
                sound = item->PlayShort && b > 5 ? "cp2" : "cp1";
            }
            if (k.muted) sound = nullptr;
            EXPECT_EQ(spriteOf(image), code + "a") << "touch " << touch;
            EXPECT_EQ(anim->lastPlayed(), "pop") << "touch " << touch;
            auto now = channel->oneShots();
            ASSERT_EQ(now.size(), sounding + (sound ? 1 : 0)) << "touch " << touch;
            if (sound) {
                EXPECT_EQ(now.back()->name, code + sound) << "touch " << touch;
            }
            scene.advance(1);  // a middle figurine is still resting at the next touch
        }
        EXPECT_TRUE(inStep(twin));
    }
}

TEST_F(FigurineTest, WhileTheEditModeIsOnATouchLeavesTheFigurineAlone) {
    // A short figurine is used because its touch would add a one-shot, which gives the empty check
    // below something to catch.
    load("D05");
    pt::Object* table = scene.root().addChild("Table");
    table->add<MainManager>()->EditModeOn = true;
    // The other touch tests leave Main unset, and there a touch pops, so no table counts as no
    // edit mode.
    item->Main = table;
    channel->stop();
    item->Tap();
    EXPECT_EQ(spriteOf(image), "D05");
    EXPECT_TRUE(channel->oneShots().empty());
    // The same touch with the switch off shows that it was the switch that held the first one
    // back.
    table->get<MainManager>()->EditModeOn = false;
    item->Tap();
    EXPECT_EQ(spriteOf(image), "D05a");
}
