// Pausing the whole table: heard through the same mix that --audio-out records,
// a second's fade to silence, the hold and the way back; the master level, the
// save and the preferences (the charger's) as they were; the keys that reach it.
#include "HeardLevels.h"
#include "TablePlay.h"

namespace {

// Master is set to -6, a value that neither the paused level (-80) nor the open one (0) can be
// mistaken for, so a pause that moved the master would show.
GameData fullTable() {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Language = "Eng";
    r.Mastervol = -6;
    r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
    return r;
}

float mixer(const nlohmann::json& dump, const char* parameter) {
    return dump["mixer"][parameter].get<float>();
}

}  // namespace

TEST_F(TablePlay, APauseFadesTheTableOutOverASecondHoldsItAndAResumeBringsItBack) {
    prepare(fullTable());
    // The effects off, so that only the table sounds.
    step(
        "wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.2\ndrag UI/Setting/Window/SES -40\n"
        "tap UI/Setting/Window/Close\nwait 2");
    // Read after the effects slider has been moved, so a later difference can come only from the
    // pause and the resume.
    const std::string save = e2e::readAll(savePath()),
                      prefs = e2e::readAll(options.dataDir + "/prefs.json");
    HeardLevels heard(0.25);
    // Times given to heard.at() count from here: the pause is tapped at about 1 s, the resume at
    // about 5 s, and the last step ends at about 8 s.
    session->setSoundTap([&](const float* s, size_t n) { heard.add(s, n); });

    auto dump = step("wait 1\ntap Main/PauseButton\nwait 0.5");
    // Half a second into a one-second fade that is linear in gain: 20·log10(0.5) is about -6 dB. A
    // fade linear in decibels would stand near -40 here.
    EXPECT_NEAR(mixer(dump, "PauseVol"), -6, 0.5) << "half-way, the gain is halved";
    dump = step("wait 3.5");
    EXPECT_EQ(mixer(dump, "PauseVol"), -80);
    EXPECT_EQ(mixer(dump, "MasterVol"), -6) << "not a mute: the master keeps its level";
    EXPECT_EQ(object(dump, "UI/Setting/Window/MasterS")["slider"], -6);
    EXPECT_EQ(object(dump, "Main/PausedNote")["active"], true);
    EXPECT_EQ(object(dump, "Main/PausedNote")["label"], "Paused");
    EXPECT_EQ(object(dump, "Main/PauseButton/Icon")["sprite"], "IconPlay");

    dump = step("tap Main/PauseButton\nwait 3");
    EXPECT_EQ(mixer(dump, "PauseVol"), 0);
    EXPECT_EQ(object(dump, "Main/PausedNote")["active"], false);
    EXPECT_EQ(e2e::readAll(savePath()), save) << "the save is not touched";
    EXPECT_EQ(e2e::readAll(options.dataDir + "/prefs.json"), prefs) << "nor the charger's time";

    const double playing = heard.at(0.5);
    EXPECT_GT(playing, -40) << "the table is heard before the pause";
    EXPECT_LT(heard.at(1.5), playing - 3) << "fading";
    // Starts after the fade's end at about 2 s and stops at 4.75, before the resume, so no window
    // holds part of a fade.
    for (double t = 2.25; t < 5; t += 0.25)
        EXPECT_EQ(heard.at(t), -1000) << "silent while paused, at " << t;
    EXPECT_NEAR(heard.at(7), playing, 6) << "back after the resume";
}

TEST_F(TablePlay, SpaceAndTheMediaKeyPauseWhereTheyShould) {
    const struct {
        const char* what;
        std::string lines;
        // Whether the table must be paused once all of the case's lines have run.
        bool paused;
    } cases[] = {
        {"Space on the bare table", "key Space", true},
        {"the media key on the table", "key AudioPlay", true},
        {"the media key from the shop", "tap UI/Navigation/ShopButton\nwait 0.3\nkey AudioPlay",
         true},
        {"Space on the shop, where no tap reaches the control",
         "tap UI/Navigation/ShopButton\nwait 0.3\nkey Space", false},
        {"Space on a focused control presses that one", "key Tab\nkey Space", false},
        {"the media key twice", "key AudioPlay\nwait 0.2\nkey AudioPlay", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new session on a freshly written record; otherwise the pause, page or
        // focus of the case before would carry over.
        session.reset();
        prepare(fullTable());
        // The last wait outlasts the one-second fade, so PauseVol has reached its end value and
        // can be compared exactly, even after the second key press turns a fade back at 0.2 s.
        auto dump = step("wait 3.5\n" + c.lines + "\nwait 1.5");
        EXPECT_EQ(object(dump, "Main/PausedNote")["active"], c.paused);
        EXPECT_EQ(mixer(dump, "PauseVol"), c.paused ? -80 : 0);
    }
}
