#pragma once
// The game played headless through the script driver, on a save prepared by the
// test: each step is a short script ending in a dump, read back with the save file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../e2e/E2eFixture.h"
#include "platform/Png.h"
#include "state/GameData.h"
#include "state/SaveFile.h"

class TablePlay : public e2e::Play {
protected:
    // Written where the game will look for it: the data folder's path with the name appended.
    void prepare(const GameData& record) { std::ofstream(savePath()) << toSaveText(record); }
    std::string savePath() const { return options.dataDir + "plumtikdata.json"; }
    GameData saved() const {
        auto parsed = parseSaveText(e2e::readAll(savePath()));
        return parsed ? parsed->data : GameData{};
    }

    // Plays the lines, then dumps; returns the dump.
    nlohmann::json step(const std::string& lines) {
        const std::string dump = file("step.json");
        e2e::Outcome run = play(lines + "\ndump " + dump + "\n");
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err, "") << "every gesture reached its control";
        return nlohmann::json::parse(e2e::readAll(dump));
    }

    // Plays the lines, then a screenshot kept in the build folder (shots/) to be looked at.
    pt::Picture shoot(const std::string& lines, const std::string& name) {
        const std::string shots = PLUMTIK_BINARY_DIR "/shots/";
        std::filesystem::create_directories(shots);
        step(lines + "\nshot " + shots + name);
        auto picture = pt::decodePng(shots + name);
        EXPECT_TRUE(picture) << name;
        return picture.value_or(pt::Picture{});
    }

    // The dump the last step ended in (a shot's too).
    nlohmann::json lastDump() const {
        return nlohmann::json::parse(e2e::readAll(file("step.json")));
    }

    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o;
        static const nlohmann::json none;
        ADD_FAILURE() << "no object " << path;
        return none;
    }
    static const nlohmann::json& channel(const nlohmann::json& dump, const std::string& path) {
        for (auto& c : dump["channels"])
            if (c["path"] == path) return c;
        static const nlohmann::json none;
        ADD_FAILURE() << "no channel " << path;
        return none;
    }
    static std::vector<std::string> children(const nlohmann::json& dump, const std::string& path) {
        std::vector<std::string> names;
        for (auto& o : dump["objects"]) {
            std::string p = o["path"];
            if (p.rfind(path + "/", 0) == 0 && p.find('/', path.size() + 1) == std::string::npos)
                names.push_back(p.substr(path.size() + 1));
        }
        return names;
    }
    // The record in memory, as the dump shows it in the save file's form.
    static GameData record(const nlohmann::json& dump) {
        auto parsed = fromJson(dump["record"]);
        return parsed ? parsed->data : GameData{};
    }
};
