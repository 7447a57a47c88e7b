// The soak finds what it is there to find: each test gives it a game with one
// fault of its own and reads what it says; and the game's own run repeats by its seed.
#include "Soak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Ui.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// A game of one page and one button; a tap on it runs `fault`.
plumtik::SceneBuilder oneButton(std::function<void(GameData&)> fault) {
    return [fault](pt::Scene& scene) {
        pt::Object* page = scene.root().addChild("Page");
        page->size = {1080, 1920};
        page->add<pt::Canvas>();
        pt::Object* b = page->addChild("Fault");
        b->size = {400, 200};
        b->add<pt::Button>()->bind(
            "Fault()", [fault](pt::Object&) { fault(DataManager::Instance().gameData()); });
    };
}

void save() {
    DataManager::Instance().SaveGameData();
}

class SoakFinds : public ::testing::Test {
protected:
    void SetUp() override {
        options.work =
            (fs::temp_directory_path() / ("plumtik-soak-test-" + std::to_string(::getpid())))
                .string();
        options.assets = PLUMTIK_BINARY_DIR "/assets";
        options.game = PLUMTIK_BINARY_DIR "/plumtik-table";
        options.seed = 11;
        options.hours = 0.5;
    }
    void TearDown() override { fs::remove_all(options.work); }

    // What the soak says when it fails on the game; empty when it passes.
    std::string failure(plumtik::SceneBuilder build = {}) {
        options.build = std::move(build);
        std::ostringstream out, err;
        const int result = soak::runSoak(options, figures, out, err);
        // A failing result and a message on the error stream must go together. The tests can then
        // read the text alone: empty means that the soak passed.
        EXPECT_EQ(result != 0, !err.str().empty()) << err.str();
        return err.str();
    }
    soak::SoakOptions options;
    soak::SoakFigures figures;
};

TEST_F(SoakFinds, ACoinSavedBeforeTheItemItBought) {
    const std::string said = failure(oneButton([](GameData& d) {
        if (d.Coin == 0) {
            d.Coin = 100;
            return save();
        }
        d.Coin -= 1;
        save();  // the fault: a kill here loses the coin
        ++d.Dlist[1];
        ++d.DGet[1];
        save();
    }));
    EXPECT_NE(said.find("a save during a purchase holds 1 coin(s) spent and 0 item(s) recorded"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("seed 11"), std::string::npos);
    EXPECT_NE(said.find("  tap Page/Fault\n"), std::string::npos) << "the steps that led to it";
    EXPECT_NE(said.find("plumtik-soak --seed 11 --hours 0.5"), std::string::npos);
}

TEST_F(SoakFinds, ACopyInStockThatWasNeverObtained) {
    const std::string said = failure(oneButton([](GameData& d) {
        ++d.Dlist[5];
        save();
    }));
    EXPECT_NE(said.find("figurine D05: 1 in stock and 0 on the table, but 0 obtained"),
              std::string::npos)
        << said;
}

TEST_F(SoakFinds, ACardTurnedBack) {
    const std::string said = failure(oneButton([](GameData& d) {
        // Each tap flips the card, so whichever value it starts with, the second tap at the latest
        // turns it from true to false.
        d.CardList[3] = !d.CardList[3];
        save();
    }));
    EXPECT_NE(said.find("card D03 turned back in the save file"), std::string::npos) << said;
}

TEST_F(SoakFinds, ASaveFileWrittenBehindTheGamesBack) {
    const std::string said = failure(oneButton([](GameData& d) {
        save();
        d.Coin += 1;
        std::ofstream(DataManager::Instance().savePath(), std::ios::trunc) << toSaveText(d);
    }));
    EXPECT_NE(said.find("plumtikdata.json is not the version last saved"), std::string::npos)
        << said;
}

TEST_F(SoakFinds, AnOldCopyLeftBesideTheSaveFile) {
    const std::string said = failure(oneButton([](GameData&) {
        save();
        // The save file itself stays right here. Only the extra file with the added ending is at
        // fault.
        std::ofstream(DataManager::Instance().savePath() + ".old") << "{}";
    }));
    EXPECT_NE(said.find("plumtikdata.json.old lies beside"), std::string::npos) << said;
}

TEST_F(SoakFinds, ACrash) {
    // std::abort raises SIGABRT, which is signal 6 on Linux, and ends the game's process. The soak
    // has to outlive it to report.
    const std::string said = failure(oneButton([](GameData&) { std::abort(); }));
    EXPECT_NE(said.find("the game died of signal 6"), std::string::npos) << said;
    EXPECT_NE(said.find("the game's last words"), std::string::npos);
}

TEST_F(SoakFinds, AHang) {
    options.stepSeconds = 1;
    const std::string said =
        failure(oneButton([](GameData&) { std::this_thread::sleep_for(std::chrono::hours(1)); }));
    EXPECT_NE(said.find("within its time: a hang"), std::string::npos) << said;
}

TEST_F(SoakFinds, NothingInTheGameItselfAndTheSameSeedPlaysTheSameRun) {
    // A seed whose short run ends more than one life with a kill (which seed does
    // depends on the controls the pages offer the player).
    options.seed = 1;
    options.hours = 0.15;
    ASSERT_EQ(failure(), "");
    const soak::SoakFigures first = figures;
    EXPECT_GT(first.kills, 1);
    EXPECT_GT(first.steps, 100);
    figures = {};
    ASSERT_EQ(failure(), "");
    EXPECT_EQ(figures.steps, first.steps);
    EXPECT_EQ(figures.lives, first.lives);
    EXPECT_EQ(figures.kills, first.kills);
    EXPECT_EQ(figures.clockJumps, first.clockJumps);
    EXPECT_EQ(figures.purchases, first.purchases);
    EXPECT_EQ(figures.playedSeconds, first.playedSeconds);
}

}  // namespace
