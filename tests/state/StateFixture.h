#pragma once
// A data folder of its own for every test, so no test sees another's save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../DiskFull.h"
#include "platform/Storage.h"
#include "state/DataManager.h"

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "plumtik-state-tests" /
               (std::string(info->test_suite_name()) + "." + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        folders = {(root / "data").string(), (root / "cache").string()};
        DataManager::configure(folders);
    }
    void TearDown() override {
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    DataManager& manager() { return DataManager::Instance(); }
    std::string savePath() const { return folders.data + "plumtikdata.json"; }
    // What a fresh start of the game would find: nothing in memory, the files as they are.
    GameData& restart() {
        DataManager::reset();
        return manager().gameData();
    }

    std::filesystem::path root;
    pt::AppFolders folders;
};
