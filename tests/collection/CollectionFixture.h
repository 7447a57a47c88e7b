#pragma once
// The whole game scene past its opening (pages created, every card refreshed)
// on a record the test prepares, with the book, the card list and one card's
// parts at hand. Every test gets its own data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "collection/CardScript.h"
#include "collection/CollectManager.h"
#include "collection/cardmanager.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"
#include "scene/GameScene.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "plumtik-collection-tests" /
               (std::string(info->test_suite_name()) + "." + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
        data().Tutorial = true;
    }
    void TearDown() override {
        game.reset();
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    GameData& data() { return DataManager::Instance().gameData(); }

    // Builds the game and runs its opening: the pages come on at 0.05 s, the cards
    // refreshed as they are created.
    void open(double seconds = 1.5) {
        game = std::make_unique<pt::Scene>();
        game->resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        buildGameScene(*game);
        game->start();
        game->advance(seconds);
        book = CollectManager::of(at("Collection"));
        cards = at(kList)->get<cardmanager>();
    }

    pt::Object* at(const std::string& path) {
        pt::Object* o = game->find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    std::string spriteAt(const std::string& path) {
        auto* image = at(path)->get<pt::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    std::string labelAt(const std::string& path) { return at(path)->get<pt::Label>()->text; }
    // Shown by its own switch: the card page and the popup start hidden.
    bool shown(const std::string& path) { return at(path)->activeSelf(); }

    static std::string cardPath(int figurine) {
        return kList + "/" + itemCode(kFigurine, figurine) + "_card";
    }
    CardScript& card(int figurine) { return *at(cardPath(figurine))->get<CardScript>(); }
    bool usable(const std::string& path) { return at(path)->get<pt::Button>()->interactable; }

    bool saveExists() const { return std::filesystem::exists(DataManager::Instance().savePath()); }
    std::string saveText() const {
        std::ifstream in(DataManager::Instance().savePath());
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names of the effects sounding on the main effect channel, oldest first.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (auto& clip : at("Main/SE/Effects")->get<pt::AudioChannel>()->oneShots())
            names.push_back(clip->name);
        return names;
    }

    static inline const std::string kList = "Collection/CardPage/Scroll/Content";
    std::filesystem::path root;
    std::unique_ptr<pt::Scene> game;
    CollectManager* book = nullptr;
    cardmanager* cards = nullptr;
};
