#pragma once
// The whole game scene past the opening, with the toy's page shown in front of
// the shop, on a record the test prepares. Every test gets its own data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"
#include "toy/Toy.h"
#include "toy/ToyKinds.h"

class ToyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "plumtik-toy-tests" /
               (std::string(info->test_suite_name()) + "." + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
    }
    void TearDown() override {
        game.reset();
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    GameData& data() { return DataManager::Instance().gameData(); }

    // Builds the game, lets the opening switch the pages on, opens the shop and
    // shows the toy's page; the record is prepared before.
    void open(uint64_t seed = 11) {
        game = std::make_unique<pt::Scene>();
        game->resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        game->random().seed(seed);
        buildGameScene(*game);
        game->start();
        game->advance(0.1);
        game->find("UI")->get<TitleManager>()->NavigateButton("shopGo");
        page = game->find("Shop/Toy");
        page->setActive(true);
        toy = page->get<Toy>();
    }

    pt::Object* at(const std::string& path) {
        pt::Object* o = page->find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    std::string labelAt(const std::string& path) { return at(path)->get<pt::Label>()->text; }
    bool shown(const std::string& path) { return at(path)->activeInHierarchy(); }
    pt::Object* bubble(int n, int k) { return toy->toyObject(n)->child(size_t(k - 1)); }
    std::string spriteOf(int n, int k) {
        auto& sprite = bubble(n, k)->get<pt::Image>()->sprite;
        return sprite ? sprite->name : "";
    }
    // The sheet that takes taps now.
    int current() {
        for (int n = 1; n <= kToyCount; ++n)
            if (toy->toyObject(n)->activeInHierarchy() && bubble(n, 1)->get<pt::Button>()->enabled)
                return n;
        return 0;
    }
    void popAll(int n) {
        for (int k = 1; k <= toyKind(n)->bubbles; ++k) toy->popBubble(k);
    }
    // The clips sounding on the effect player's main channel, oldest first.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (auto& clip : game->find("Main/SE/Effects")->get<pt::AudioChannel>()->oneShots())
            names.push_back(clip->name);
        return names;
    }

    std::filesystem::path root;
    std::unique_ptr<pt::Scene> game;
    pt::Object* page = nullptr;
    Toy* toy = nullptr;
};
