#pragma once
// The free coins played through the script driver: a prepared save and
// preference file, the local clock fixed to a known moment plus game time.
#include <filesystem>
#include <fstream>
#include <string>

#include "../e2e_table/TablePlay.h"
#include "platform/Clock.h"
#include "platform/ads/OfflineAdNetwork.h"

inline const int64_t kNow = pt::ticksFromLocal(2024, 5, 1, 12, 0, 0);
inline constexpr int64_t kHourTicks = 3600 * pt::kTicksPerSecond;

class IncomePlay : public TablePlay {
protected:
    static GameData recordWith(int coins, const char* language = "Eng") {
        GameData r = newGameRecord();
        r.Tutorial = true;
        r.Language = language;
        r.Coin = coins;
        return r;
    }
    // The save, and the preference store holding this "LastCoin" (none when null).
    void prepare(const GameData& record, const char* lastCoin) {
        TablePlay::prepare(record);
        nlohmann::json prefs = {{"lang", record.Language}};
        if (lastCoin) prefs["LastCoin"] = lastCoin;
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(options.dataDir + "/prefs.json") << prefs.dump();
    }
    using Tune = std::function<void(pt::Scene&)>;
    // The game's scene on a clock that reads kNow when the run starts; `tune`
    // may change the built scene before anything runs.
    e2e::Outcome start(const std::string& lines, Tune tune = {}) {
        return play(lines, [tune](pt::Scene& scene) {
            scene.clock().setSource(
                [&scene] { return kNow + std::llround(scene.time() * pt::kTicksPerSecond); });
            buildGameScene(scene);
            if (tune) tune(scene);
        });
    }
    static pt::OfflineAdNetwork& network(pt::Scene& scene) {
        return static_cast<pt::OfflineAdNetwork&>(scene.adverts());
    }
    // Starts the run with `lines`, then dumps.
    nlohmann::json startStep(const std::string& lines, Tune tune = {}) {
        const std::string dump = file("step.json");
        e2e::Outcome run = start(lines + "\ndump " + dump + "\n", std::move(tune));
        EXPECT_EQ(run.code, 0) << run.err;
        return nlohmann::json::parse(e2e::readAll(dump));
    }

    static std::string label(const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["label"];
    }
    // The countdown's "hh:mm:ss" in seconds.
    static int countdownSeconds(const nlohmann::json& dump) {
        const std::string t = label(dump, "UI/Charger/Time");
        int h = 0, m = 0, s = 0;
        EXPECT_EQ(std::sscanf(t.c_str(), "%d:%d:%d", &h, &m, &s), 3) << t;
        return h * 3600 + m * 60 + s;
    }
};
