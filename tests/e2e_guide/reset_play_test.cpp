// The data reset: played by the real executable, which must stop with the
// game's files gone and the ones kept aside as damaged still there; then in the
// game itself, where nothing that runs on may write them back.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "GuidePlay.h"
#include "platform/Log.h"
#include "state/DataManager.h"

namespace {

namespace fs = std::filesystem;

const std::string kReset =
    "wait 3.2\ntap UI/Navigation/SettingButton\nwait 0.2\ntap UI/Setting/Window/DataReset\n"
    "wait 0.2\ntap UI/Setting/DeletePopup/Window/Confirm\n";

bool logged(const nlohmann::json& dump, const std::string& line) {
    return std::find(dump["log"].begin(), dump["log"].end(), line) != dump["log"].end();
}

}  // namespace

class ResetPlay : public GuidePlay {
protected:
    int runGame(const std::string& script, std::string* err) {
        return e2e::runExecutable({"--headless", "--script", "-", "--data-dir", options.dataDir,
                                   "--cache-dir", options.cacheDir},
                                  script, dir, err);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    // Nothing left in the preference store: no file, or a file without keys.
    bool noPreferences() const {
        if (!fs::exists(prefsPath())) return true;
        return nlohmann::json::parse(e2e::readAll(prefsPath()), nullptr, false) ==
               nlohmann::json::object();
    }
};

TEST_F(ResetPlay, TheGameStopsWithItsSaveEveryPreferenceAndThePresetsGoneAndStartsAfreshInKorean) {
    struct Case {
        const char* name;
        bool preferencesAndPresets;  // or only the save: missing files are no error
    };
    for (const Case& c : {Case{"every file", true}, Case{"the save alone", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(options.dataDir);
        fs::create_directories(options.dataDir);
        GameData r = recordWith(true, true, 7, "Eng");
        r.Tutorial3 = true;
        prepare(r);
        if (c.preferencesAndPresets) {
            write(prefsPath(),
                  R"({"lang":"Eng","LastCoin":"638500000000000000","BackgroundPlay":"off"})");
            write(presetsPath(), R"({"presets":[null,null,null]})");
            write(alarmPath(), R"({"on":true,"hour":7,"minute":0})");
        }
        // Files a damaged save, preference store or presets file were kept as.
        const std::string asides[] = {savePath() + ".invalid", prefsPath() + ".unreadable",
                                      presetsPath() + ".damaged", alarmPath() + ".damaged"};
        for (const std::string& aside : asides) write(aside, "kept");

        std::string err;
        const std::string after = file("after-reset.json");
        EXPECT_EQ(runGame(kReset + "wait 1\ndump " + after + "\n", &err), 0) << err;
        EXPECT_FALSE(fs::exists(after)) << "the game stopped at the reset";
        EXPECT_NE(err.find(savePath() + "\n"), std::string::npos) << "the save's path in the log";
        EXPECT_EQ(err.find("cannot remove"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(savePath()));
        EXPECT_TRUE(noPreferences()) << e2e::readAll(prefsPath());
        EXPECT_FALSE(fs::exists(presetsPath()));
        EXPECT_FALSE(fs::exists(alarmPath()));
        for (const std::string& aside : asides) EXPECT_EQ(e2e::readAll(aside), "kept") << aside;

        const std::string fresh = file("fresh.json");
        EXPECT_EQ(runGame("wait 2.1\ndump " + fresh + "\n", &err), 0) << err;
        const nlohmann::json d = nlohmann::json::parse(e2e::readAll(fresh));
        EXPECT_TRUE(logged(d, "새파일")) << "a new game";
        EXPECT_EQ(record(d).Language, "Kor");
        EXPECT_EQ(record(d).Coin, 0);
        EXPECT_FALSE(record(d).Tutorial);
        EXPECT_EQ(d["prefs"]["lang"], "Kor");
        EXPECT_NE(d["prefs"]["LastCoin"], "638500000000000000") << "the charger starts afresh";
        EXPECT_FALSE(d["prefs"].contains("BackgroundPlay"));
        EXPECT_TRUE(on(d, kPanel)) << "with the tutorial";
    }
}

TEST_F(ResetPlay, NothingThatRunsOnAsTheGameQuitsWritesTheFilesBack) {
    prepare(recordWith(true, false, 7, "Eng"));
    e2e::Outcome run = play(kReset);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(session->quitting());
    EXPECT_TRUE(setting().resetting());
    EXPECT_FALSE(fs::exists(savePath()));

    // A save, a charger's preference, and the whole scene going down with every
    // page's closing work.
    DataManager::Instance().SaveGameData();
    DataManager::prefs().set("LastCoin", "1");
    session.reset();
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_TRUE(noPreferences());
    EXPECT_FALSE(fs::exists(presetsPath()));

    // On a new game that has never been saved, the reset finds no file and says nothing of it.
    fs::remove_all(options.dataDir);
    play("wait 2.1");
    ASSERT_FALSE(fs::exists(savePath()));
    setting().DataReset();
    EXPECT_TRUE(session->quitting());
    EXPECT_EQ(pt::logLines().back(), savePath()) << "the path and no complaint after it";
}
