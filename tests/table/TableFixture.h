/*
 * Gives table tests a common start and short ways to read what the page shows, plays and saves.
 * SetUp points DataManager at an empty folder, the test then changes the record through data(),
 * and open() builds and starts the page from it. The component pointers stay null until open() has
 * run. TearDown resets DataManager before the folder is removed.
 */
#pragma once
// The table page as the game builds it, on a scene of its own: the mixers, the
// shell's object (catalogue and texts) and the page "Main", with the generated
// pictures and sounds. Every test gets its own data folder and record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"
#include "scene/MixerLayout.h"
#include "scene/TablePage.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"
#include "table/AudioController.h"
#include "table/EditMode.h"
#include "table/ItemScript.h"
#include "table/MainManager.h"
#include "text/Scripts.h"

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep test processes that run at the same time
        // out of each other's files.
        root = std::filesystem::temp_directory_path() / "plumtik-table-tests" /
               (std::string(info->test_suite_name()) + "." + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        folders = {(root / "data").string(), (root / "cache").string()};
        DataManager::configure(folders);
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        // A fixed seed makes the scene's random choices repeat from run to run.
        scene.random().seed(7);
    }
    void TearDown() override {
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    GameData& data() { return DataManager::Instance().gameData(); }

    // Builds the page and switches it on, as the loader does; the record is
    // prepared before this.
    void open() {
        buildGameMixers(scene.audio());
        shell = scene.root().addChild("UI");
        shell->add<TitleManager>();
        // This Main is the shell object, not the page named "Main" that is added next.
        shell->add<Scripts>()->Main = shell;
        main = scene.root().addChild("Main");
        buildTablePage(scene, main);
        scene.start();
        table = main->get<MainManager>();
        edit = scene.find("Main/Edit")->get<EditMode>();
        volumes = scene.find("Main/Volume")->get<AudioController>();
    }

    pt::Object* at(const std::string& path) {
        // The failed expectation does not end the test, so a wrong path still returns null to the
        // caller.
        pt::Object* o = scene.find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    pt::AudioChannel& channel(const std::string& path) {
        return *at(path)->get<pt::AudioChannel>();
    }
    pt::AudioChannel& figurineChannel(int n) {
        return *table->figurine(n)->get<pt::AudioChannel>();
    }
    std::string clipOf(const pt::AudioChannel& c) { return c.clip() ? c.clip()->name : ""; }
    std::string spriteOf(const pt::Image* image) {
        return image && image->sprite ? image->sprite->name : "";
    }
    std::string spriteAt(const std::string& path) { return spriteOf(at(path)->get<pt::Image>()); }
    std::string animOf(pt::Object* o) { return o->get<pt::Animator>()->lastPlayed(); }

    // The names of the effects sounding on the main effect channel, oldest first.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (auto& clip : channel("Main/SE/Effects").oneShots()) names.push_back(clip->name);
        return names;
    }
    void clearEffects() { channel("Main/SE/Effects").stop(); }

    // The file name is joined to the data string without a separator; savedRecord() and tests that
    // write the file themselves must form the path the same way.
    bool saved() const { return std::filesystem::exists(folders.data + "plumtikdata.json"); }
    // Counts the log lines that equal the save message, from the mark set by countSavesFromHere()
    // or, without one, from index 0.
    int saves() const {
        auto lines = pt::logLinesSince(savesFrom);
        return int(std::count(lines.begin(), lines.end(), "데이터저장"));
    }
    void countSavesFromHere() { savesFrom = pt::logCount(); }
    // A missing file is read as empty text, and text that does not parse gives a default GameData,
    // so only saved() tells whether a file exists.
    GameData savedRecord() const {
        auto parsed = parseSaveText(pt::readFile(folders.data + "plumtikdata.json").value_or(""));
        return parsed ? parsed->data : GameData{};
    }

    std::filesystem::path root;
    pt::AppFolders folders;
    pt::Scene scene;
    pt::Object* shell = nullptr;
    pt::Object* main = nullptr;
    MainManager* table = nullptr;
    EditMode* edit = nullptr;
    AudioController* volumes = nullptr;
    size_t savesFrom = 0;
};
