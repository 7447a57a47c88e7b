// Two games in one process (tests, the soak, a worker thread): each session owns
// its record, its preferences and its folders, and neither sees the other's.
#include "E2eFixture.h"
#include "game/state/DataManager.h"
#include "game/state/SaveFile.h"

using namespace e2e;

TEST_F(Play, TwoSessionsInOneProcessKeepTheirOwnRecordsPreferencesAndFolders) {
    plumtik::Options other = options;
    other.dataDir = (dir / "other-data").string();
    other.cacheDir = (dir / "other-cache").string();
    struct Game {
        std::unique_ptr<plumtik::Session> session;
        std::string dataDir;
        int coins;
        std::string mark;
    };
    Game games[] = {
        {std::make_unique<plumtik::Session>(options, PLUMTIK_BINARY_DIR "/assets", buildGameScene),
         options.dataDir, 7, "first"},
        {std::make_unique<plumtik::Session>(other, PLUMTIK_BINARY_DIR "/assets", buildGameScene),
         other.dataDir, 2, "second"},
    };
    // Each changes its own record and preferences while it runs, then saves.
    for (Game& g : games) {
        g.session->run(0.1);
        DataManager::Instance().gameData().Coin = g.coins;
        DataManager::prefs().set("mark", g.mark);
        DataManager::Instance().SaveGameData();
    }
    // Each, run again, finds what it left, not what the other did after it.
    for (Game& g : games) {
        SCOPED_TRACE(g.mark);
        g.session->run(0.1);
        EXPECT_EQ(DataManager::Instance().gameData().Coin, g.coins);
        EXPECT_EQ(DataManager::prefs().get("mark"), g.mark);
        EXPECT_EQ(DataManager::folders().data, g.dataDir);
        auto saved = parseSaveText(readAll(g.dataDir + "plumtikdata.json"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->data.Coin, g.coins) << "saved beside its own data folder";
    }
    games[1].session.reset();
    games[0].session->run(0.1);
    EXPECT_EQ(DataManager::Instance().gameData().Coin, 7)
        << "the other's going takes nothing of this one's";
}
