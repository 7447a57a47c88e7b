// The table: what the record's slots turn into on the page, the stage
// layouts, the music channels, the mirrored places and the edit switch.
#include "TableFixture.h"
#include "table/StageLayouts.h"

namespace {

// Takes the getter as a member pointer, so that places and markers are read by the same code.
// Entry 0 is place 1.
std::vector<pt::Vec2> placesOf(MainManager& t, pt::Object* (MainManager::*which)(int) const) {
    std::vector<pt::Vec2> out;
    for (int n = 1; n <= 6; ++n) out.push_back((t.*which)(n)->position);
    return out;
}
// A stage without a layout gives an empty list, which can never equal six positions by accident.
std::vector<pt::Vec2> layoutOf(const char* stage) {
    auto layout = stageLayout(stage);
    return layout ? std::vector<pt::Vec2>(layout->begin(), layout->end()) : std::vector<pt::Vec2>{};
}

}  // namespace

TEST_F(TableTest, ANewGameShowsTheBasicStageInTwoRowsWithNoMusic) {
    open();
    EXPECT_EQ(spriteOf(table->BGM), "B00");
    // Columns at -375, 0 and 375, the upper row first: place 5 is the fifth entry, at 0, -300.
    const std::vector<pt::Vec2> grid = {{-375, 125},  {0, 125},  {375, 125},
                                        {-375, -300}, {0, -300}, {375, -300}};
    EXPECT_EQ(placesOf(*table, &MainManager::place), grid);
    EXPECT_EQ(placesOf(*table, &MainManager::marker), grid);
    EXPECT_FALSE(table->BAudio->isPlaying());
    EXPECT_FALSE(table->CAudio->isPlaying());
    EXPECT_FALSE(table->CAudio2->isPlaying());
    EXPECT_EQ(spriteOf(table->MM), "C99p");
    EXPECT_EQ(animOf(table->SlotM), "MusicSet2");
    // The stage announces itself with "set" and the music with "set2", in that order.
    EXPECT_EQ(effects(), (std::vector<std::string>{"set", "set2"}))
        << "held until the effect player is on";
    EXPECT_FALSE(table->EditMode->activeSelf());
    EXPECT_FALSE(table->EditModeOn);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(spriteOf(table->figurine(n)->get<pt::Image>()), "D00") << n;
        EXPECT_TRUE(figurineChannel(n).mute()) << n;
    }
}

TEST_F(TableTest, TheStageSetsItsPictureItsAmbienceAndItsLayout) {
    open();
    struct Case {
        const char* stage;
        bool moves;  // a stage outside B00..B12 keeps the places where they were
        const char* ambience;
        bool playing;
    };
    // The rows run on one table. B00 still shows B12cp because the row before loaded it and the
    // basic stage only stops the channel. B13 expects the layout that B00 left.
    const Case cases[] = {
        {"B06", true, "B06cp", true},  {"B12", true, "B12cp", true},
        {"B00", true, "B12cp", false},  // the basic stage stops the channel
        {"B13", false, "", false},     {"b03", false, "", false},
        {"B3", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Has to be read before SetSlot, as it is the expected result for a stage that moves
        // nothing.
        const std::vector<pt::Vec2> before = placesOf(*table, &MainManager::place);
        data().Slot[7] = c.stage;
        clearEffects();
        table->SetSlot("B");
        EXPECT_EQ(effects(), std::vector<std::string>{"set"});
        EXPECT_EQ(spriteOf(table->BGM), c.moves ? c.stage : "");
        const std::vector<pt::Vec2> expected = c.moves ? layoutOf(c.stage) : before;
        EXPECT_EQ(placesOf(*table, &MainManager::place), expected);
        // The markers must follow their places at every change of stage.
        EXPECT_EQ(placesOf(*table, &MainManager::marker), expected);
        EXPECT_EQ(clipOf(*table->BAudio), c.ambience);
        EXPECT_EQ(table->BAudio->isPlaying(), c.playing);
    }
}

TEST_F(TableTest, BothMusicChannelsPlayTogetherAndThePlayerAnimatesOnlyForAPackMusic) {
    open();
    struct Step {
        const char* music;
        const char* clip1;
        const char* clip2;
        bool playing;
        const char* cover;
        const char* anim;  // the state played by this change ("" none)
    };
    // C99 stops both channels but keeps C07's clips on them. C00 has a single clip, which goes to
    // both channels, while a pack music brings a second one of its own.
    const Step steps[] = {
        {"C00", "C00cp", "C00cp", true, "C00p", ""},
        {"C07", "C07cp", "C07cp2", true, "C07p", "MusicSet"},
        {"C99", "C07cp", "C07cp2", false, "C99p", "MusicSet2"},
        {"C00", "C00cp", "C00cp", true, "C00p", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.music);
        // A marker state that no music change plays. If it is still there afterwards, the change
        // left the animator alone.
        table->SlotM->get<pt::Animator>()->play("none");
        data().Slot[8] = s.music;
        clearEffects();
        table->SetSlot("C");
        EXPECT_EQ(effects(), std::vector<std::string>{"set2"});
        EXPECT_EQ(clipOf(*table->CAudio), s.clip1);
        EXPECT_EQ(clipOf(*table->CAudio2), s.clip2);
        EXPECT_EQ(table->CAudio->isPlaying(), s.playing);
        EXPECT_EQ(table->CAudio2->isPlaying(), s.playing);
        EXPECT_EQ(spriteOf(table->MM), s.cover);
        // An empty expected text means that no state was played, so the marker must have survived.
        EXPECT_EQ(animOf(table->SlotM), *s.anim ? s.anim : "none");
    }
}

TEST_F(TableTest, AllShowsStageThenMusicAndLeavesTheFigurinesAlone) {
    open();
    data().Slot[1] = "D02";
    clearEffects();
    table->SetSlot("all");
    EXPECT_EQ(effects(), (std::vector<std::string>{"set", "set2"}));
    // The record already says D02, so the old picture proves that "all" did not reload the place.
    EXPECT_EQ(spriteOf(table->figurine(1)->get<pt::Image>()), "D00");
    table->refresh();
    // refresh() adds the same two effects to the two not cleared since SetSlot.
    EXPECT_EQ(effects().size(), 4u);
}

TEST_F(TableTest, APlaceReloadsItsFigurineEvenWhenTheCodeIsUnchanged) {
    // Set before open(), so the figurine is loaded at creation and both rounds below reload a code
    // that has not changed.
    data().Slot[4] = "D02";
    open();
    auto* idle = table->figurine(4)->get<pt::Animator>();
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= 6; ++n) table->place(n)->get<pt::Animator>()->play("none");
        pt::Random twin(0);
        // Each round has its own seed. With the same one, a speed left over from the first round
        // would pass in the second.
        scene.random().seed(40 + round);
        twin.seed(40 + round);
        clearEffects();
        table->SetSlot("D4");
        EXPECT_EQ(effects(), std::vector<std::string>{"set"});
        // Only the place that was named may play its change; the other five keep the marker.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(animOf(table->place(n)), n == 4 ? "SlotChange" : "none") << n;
        EXPECT_EQ(idle->speed, twin.range(0.7f, 1.3f)) << "a new speed at every load";
        EXPECT_TRUE(figurineChannel(4).isPlaying());
    }
}

TEST_F(TableTest, TextsOutsideTheListChangeNothing) {
    open();
    // Every slot now differs from what is shown, so a text accepted by mistake would change
    // something visible.
    data().Slot = {"", "D02", "D02", "D02", "D02", "D02", "D02", "B05", "C05"};
    // Matching is exact: wrong case, a place number outside 1 to 6, a missing number and stray
    // spaces are all refused.
    for (const char* type : {"d4", "D7", "D0", "D", "b", "c", "All", "ALL", "", " B", "D1 "}) {
        clearEffects();
        table->SetSlot(type);
        EXPECT_TRUE(effects().empty()) << type;
    }
    EXPECT_EQ(spriteOf(table->BGM), "B00");
    EXPECT_FALSE(table->CAudio->isPlaying());
    EXPECT_FALSE(figurineChannel(1).isPlaying());
}

TEST_F(TableTest, TurnedPlacesAreMirroredAtCreationButNotTheirMarkers) {
    // Written before open() because the places read their turn when they are created.
    data().Slotturn[2] = true;
    data().Slotturn[0] = data().Slotturn[7] = data().Slotturn[8] = true;  // no place reads these
    open();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(table->place(n)->rotationY, n == 2 ? 180 : 0) << n;
        EXPECT_EQ(table->marker(n)->rotationY, 0) << n;
    }
}

TEST_F(TableTest, EditSwitchesOnThenOffWithOneSave) {
    open();
    // Counting starts after open(), so saves made while the table was set up do not matter.
    countSavesFromHere();
    table->Edit();
    EXPECT_TRUE(table->EditModeOn);
    EXPECT_TRUE(table->EditMode->activeInHierarchy());
    EXPECT_EQ(saves(), 0);
    table->Edit();
    EXPECT_FALSE(table->EditModeOn);
    EXPECT_FALSE(table->EditMode->activeInHierarchy());
    // Edit saves once; the edit mode's own hiding saves as well.
    EXPECT_EQ(saves(), 2);
}

TEST_F(TableTest, CloseEditHidesWithoutASaveOfItsOwn) {
    open();
    table->Edit();
    // Edit mode is switched on before the count begins, which leaves only the closing to be
    // measured.
    countSavesFromHere();
    table->CloseEdit();
    EXPECT_FALSE(table->EditModeOn);
    EXPECT_FALSE(table->EditMode->activeInHierarchy());
    EXPECT_EQ(saves(), 1) << "only the edit mode's hiding";
    // The second call finds edit mode hidden already, so there is no hiding left to cause a save.
    table->CloseEdit();
    EXPECT_EQ(saves(), 1) << "already hidden";
}
