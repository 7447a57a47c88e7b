// The wake-up alarm played through the volume panel and heard through the same
// mix that --audio-out records: the table silent after the sleep timer's fade,
// the local clock moved on with `clock` past the set time, the rise over a
// minute; the setting kept in its own file across a restart, a damaged file kept
// aside and no alarm.
#include "HeardLevels.h"
#include "TablePlay.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

namespace {
const std::string kRow = "Main/Volume/VolumePanel/Window/Alarm/";
}

class AlarmPlay : public TablePlay {
protected:
    void SetUp() override {
        TablePlay::SetUp();
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Language = "Eng";
        r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
        prepare(r);
        std::filesystem::create_directories(options.dataDir);
    }
    std::string alarmPath() const { return options.dataDir + "/alarm.json"; }
};

TEST_F(AlarmPlay, TheTableRisesFromTheSleepTimersSilenceOverAMinuteAtTheSetTime) {
    // 06:05, set by the panel's steps from 07:00.
    step(
        "wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.2\ndrag UI/Setting/Window/SES -40\n"
        "tap UI/Setting/Window/Close\ntap Main/VolumeButton\nwait 0.2\ntap " +
        kRow + "Switch\ntap " + kRow + "HourDown\ntap " + kRow +
        "MinuteUp\ntap Main/Volume/VolumePanel/Window/Sleep/Sleep15\n"
        "tap Main/Volume/VolumePanel/Window/Close");
    auto setting = nlohmann::json::parse(e2e::readAll(alarmPath()));
    EXPECT_EQ(setting, nlohmann::json({{"on", true}, {"hour", 6}, {"minute", 5}}));

    HeardLevels heard;
    session->setSoundTap([&](const float* s, size_t n) { heard.add(s, n); });
    step("wait 60");
    const double playing = heard.dB.back();
    EXPECT_GT(playing, -40);
    step("wait 900");  // through the timer and its fade
    EXPECT_EQ(heard.dB.back(), -1000) << "the sleep timer faded the table out";

    // On to 06:04:30 the next time it comes: the alarm rings half a minute later. The
    // game's own clock, not the wall clock: a loaded machine's run takes real seconds.
    const pt::LocalTime now = pt::localFromTicks(session->scene().clock().nowTicks());
    double ahead = (6 * 3600 + 4 * 60 + 30) - (now.hour * 3600 + now.minute * 60 + now.second);
    if (ahead < 0) ahead += 24 * 3600;
    const size_t jumped = heard.dB.size();
    auto dump = step("clock " + std::to_string(int(ahead)) + "\nwait 25");
    EXPECT_EQ(heard.dB.back(), -1000) << "silent before the set time";
    EXPECT_EQ(dump["mixer"]["AlarmVol"], 0) << "nothing rings yet";
    step("wait 100");
    size_t rang = jumped;
    while (rang < heard.dB.size() && heard.dB[rang] == -1000) ++rang;
    ASSERT_LT(rang, heard.dB.size()) << "the table rose";
    EXPECT_NEAR(double(rang - jumped), 30, 3) << "at the set time";
    // A gain climbing in a straight line: a quarter of the minute -12 dB, half -6 dB.
    EXPECT_NEAR(heard.dB[rang + 15], playing - 12, 3);
    EXPECT_NEAR(heard.dB[rang + 30], playing - 6, 3);
    EXPECT_NEAR(heard.dB[rang + 45], playing - 2.5, 3);
    EXPECT_NEAR(heard.dB[rang + 65], playing, 3) << "and full after the minute";

    // After a restart the alarm is still set.
    session.reset();
    dump = step("wait 3.5");
    EXPECT_EQ(object(dump, kRow + "Time")["label"], "06:05");
    EXPECT_EQ(object(dump, kRow + "Switch")["label"], "On");
}

TEST_F(AlarmPlay, ADamagedFileIsKeptAsideAndMeansNoAlarm) {
    const std::string cases[] = {"not json", R"({"on":true,"hour":25,"minute":0})",
                                 R"({"on":"yes","hour":7,"minute":0})", R"([1,2,3])"};
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        session.reset();
        std::filesystem::remove(alarmPath() + ".damaged");
        std::ofstream(alarmPath()) << damaged;
        auto dump = step("wait 3.5");
        EXPECT_EQ(object(dump, kRow + "Switch")["label"], "Off");
        EXPECT_EQ(object(dump, kRow + "Time")["label"], "07:00");
        EXPECT_EQ(e2e::readAll(alarmPath() + ".damaged"), damaged);
        EXPECT_FALSE(pt::fileExists(alarmPath()));
    }
}
