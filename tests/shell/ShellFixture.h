#pragma once
// The whole game scene on a scene of its own, past the opening's page switch,
// on a record the test prepares. Every test gets its own data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "plumtik-shell-tests" /
               (std::string(info->test_suite_name()) + "." + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        folders = {(root / "data").string(), (root / "cache").string()};
        DataManager::configure(folders);
        // Saves count from the test's start, also where a test builds no scene and
        // where one process runs every test of the suite (the browser build's).
        savesFrom = pt::logCount();
    }
    void TearDown() override {
        game.reset();
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    GameData& data() { return DataManager::Instance().gameData(); }

    // Builds the game and lets the opening switch the pages on; the record is
    // prepared before. Opening again starts a new game on the same record.
    void open() {
        game.reset();
        game = std::make_unique<pt::Scene>();
        game->resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        game->random().seed(11);
        buildGameScene(*game);
        game->start();
        game->advance(0.1);
        shell = game->find("UI")->get<TitleManager>();
        savesFrom = pt::logCount();
    }

    pt::Object* at(const std::string& path) {
        pt::Object* o = game->find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    std::string labelAt(const std::string& path) { return at(path)->get<pt::Label>()->text; }
    std::string animAt(const std::string& path) {
        return at(path)->get<pt::Animator>()->lastPlayed();
    }
    float mixer(const char* mixerName, const char* parameter) {
        float dB = 1000;
        game->audio().mixer(mixerName)->getFloat(parameter, dB);
        return dB;
    }
    // The named effects sounding on a channel of the effect player, oldest first.
    std::vector<std::string> sounding(const std::string& path) {
        std::vector<std::string> names;
        for (auto& clip : at(path)->get<pt::AudioChannel>()->oneShots())
            names.push_back(clip->name);
        return names;
    }

    int saves() const {
        auto lines = pt::logLinesSince(savesFrom);
        return int(std::count(lines.begin(), lines.end(), "데이터저장"));
    }
    GameData savedRecord() const {
        auto parsed = parseSaveText(pt::readFile(folders.data + "plumtikdata.json").value_or(""));
        return parsed ? parsed->data : GameData{};
    }

    std::filesystem::path root;
    pt::AppFolders folders;
    std::unique_ptr<pt::Scene> game;
    TitleManager* shell = nullptr;

private:
    size_t savesFrom = 0;
};
