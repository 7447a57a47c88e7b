// A purchase survives the game being killed before the opening's own save: a
// copy of this process plays the game, buys a pack and is killed with SIGKILL
// one second later (no destructor, no flush runs); then the game starts again.
#include <signal.h>
#include <unistd.h>

#include "../e2e_table/TablePlay.h"
#include "state/ItemCode.h"

class KilledPlay : public TablePlay {};

TEST_F(KilledPlay, AGameKilledASecondAfterAPurchaseStartsAgainWithTheCoinSpentAndTheItemOwned) {
    GameData before = newGameRecord();
    before.Tutorial = true;
    before.Coin = 3;
    prepare(before);
    options.seed = 3;

    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        e2e::Outcome run = play(
            "wait 3.2\ntap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack02\nwait 0.2\n"
            "tap Shop/BuyPage/BuyButton\nwait 1\n");
        if (run.code != 0 || !run.err.empty()) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the script played through";

    GameData onDisk = saved();
    EXPECT_EQ(onDisk.Coin, 2);
    EXPECT_FALSE(onDisk.Tutorial2) << "killed before the opening's own save";
    int obtained = 0;
    for (int n = 0; n < 99; ++n)
        obtained += onDisk.BGet[size_t(n)] + onDisk.CGet[size_t(n)] + onDisk.DGet[size_t(n)];
    EXPECT_EQ(obtained, 1) << "the item came with its coin";

    // Started again: the coin spent, the item in stock and in the edit mode's list.
    auto d = step("wait 3.2");
    GameData restarted = record(d);
    EXPECT_EQ(restarted.Coin, 2);
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "2");
    std::vector<std::string> listed = restarted.BItemList;
    listed.insert(listed.end(), restarted.CItemList.begin(), restarted.CItemList.end());
    listed.insert(listed.end(), restarted.DItemList.begin(), restarted.DItemList.end());
    bool inList = false;
    for (const std::string& code : listed)
        inList |= code != "B00" && code != "C00" && packOf(code) == 2;
    EXPECT_TRUE(inList);
}
