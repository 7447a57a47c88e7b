/*
 * Runs the fully built game scene on simulated time through its first three seconds. The title
 * shows alone at first, the four pages are on by 0.05 s, and the title goes off at 3 s. Each
 * advance continues from the time the one before it reached, so the checks depend on their order.
 */
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include "StateFixture.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/Catalogue.h"

TEST_F(StateTest, TheGameOpensWithTheTitleThenThePagesThenTheTable) {
    manager().gameData().Dlist[7] = 1;
    pt::Scene scene;
    buildGameScene(scene);
    const char* pageNames[] = {"Main", "Shop", "Collection", "UI"};
    auto pagesOn = [&] {
        int on = 0;
        for (const char* name : pageNames) on += scene.find(name)->activeInHierarchy();
        return on;
    };
    pt::Object* title = scene.find("TitleCan");
    pt::Object* background = scene.find("TitleCan/TitleBG");
    ASSERT_TRUE(title && background && scene.find("TitleCan/TitleBG/Logo"));
    auto* shell = scene.find("UI")->get<TitleManager>();
    ASSERT_TRUE(shell);

    scene.start();
    EXPECT_EQ(manager().gameData().DItemList, (std::vector<std::string>{"D07"}));
    EXPECT_EQ(pagesOn(), 0);
    EXPECT_TRUE(shell->Pack05.empty()) << "the pages' creation waits for them";
    EXPECT_EQ(background->get<pt::Animator>()->lastPlayed(), "fadein");
    EXPECT_EQ(background->get<pt::Image>()->color.a, 0);

    scene.advance(0.05);
    EXPECT_EQ(pagesOn(), 4);
    EXPECT_EQ(shell->Pack05, packCodes(5));

    scene.advance(1.0);
    EXPECT_EQ(background->get<pt::Image>()->color.a, 1);
    // Time stands at 1.05 s here, so this stops one frame short of 3 s and the next single frame
    // reaches it.
    scene.advance(3 - 1.05 - pt::kFrameSeconds);
    EXPECT_TRUE(title->activeInHierarchy());
    scene.advance(pt::kFrameSeconds);
    EXPECT_FALSE(title->activeInHierarchy()) << "hidden at 3 s";

    // Starts at 1000 so that an unwritten value cannot pass for the expected 0.
    float master = 1000;
    ASSERT_TRUE(scene.audio().mixer("Mixer")->getFloat("MasterVol", master));
    EXPECT_EQ(master, 0) << "the stored master level";
}
