// The sleep timer heard: the table's sound, taken from the same mix that
// --audio-out records, second by second through the timer's end, its 30 s fade,
// the silence after it and the touch that brings the sound back.
#include "HeardLevels.h"
#include "TablePlay.h"

TEST_F(TablePlay, TheSleepTimerFadesTheTableOutAndATouchBringsItBack) {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
    prepare(r);
    const std::string panel = "Main/Volume/VolumePanel/Window/";
    // The effects off on the settings page, so that only the table sounds.
    step(
        "wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.2\ndrag UI/Setting/Window/SES -40\n"
        "tap UI/Setting/Window/Close\ntap Main/VolumeButton\nwait 0.2\ntap " +
        panel + "Sleep/Sleep15\ntap " + panel + "Close");
    HeardLevels heard;
    session->setSoundTap([&](const float* s, size_t n) { heard.add(s, n); });

    auto dump = step("wait 840");
    EXPECT_EQ(object(dump, "Main/SleepRemaining")["active"], true);
    step("wait 95");  // to 15 s past the timer's end: half-way through the fade
    const double playing = heard.at(800);
    EXPECT_GT(playing, -40) << "the table is heard while the timer runs";
    EXPECT_NEAR(heard.at(892), playing, 6) << "and until the timer's end";
    EXPECT_NEAR(heard.at(910), playing - 6, 4) << "half-way, the gain is halved";

    dump = step("wait 30");
    EXPECT_EQ(heard.dB.back(), -1000) << "silent after the fade";
    EXPECT_EQ(object(dump, "Main/SleepRemaining")["active"], false);
    step("wait 20");
    EXPECT_EQ(heard.dB.back(), -1000) << "and it stays silent while the game runs";

    step("tap Main/VolumeButton\nwait 3");
    EXPECT_NEAR(heard.dB.back(), playing, 6) << "a touch brings the table back";
}
