// The title shell: captions by language, the page switch with both mixers, the
// mixer settings for the scene's controls.
#include "ShellFixture.h"
#include "table/MainManager.h"

namespace {
const std::string kEdit = "Main/EditButton", kShop = "UI/Navigation/ShopButton/Caption",
                  kCollect = "UI/Navigation/CollectButton/Caption";
}  // namespace

// The language goes into the record before open(), because the scene takes it up while it starts;
// changed later it would need a refresh. Each case resets the record first, so nothing of the case
// before is carried along.
TEST_F(ShellTest, TheCaptionsFollowTheStoredLanguageFromTheStart) {
    struct Case {
        std::string stored, kept, edit, shop, collect;
    };
    // The last two rows expect the same Korean labels, so only the kept value tells them apart: an
    // empty text is replaced by "Kor", while "kor", which matches no language because of its small
    // letter, stays in shell->Language as it is.
    const Case cases[] = {
        {"Kor", "Kor", "테이블 편집", "상점", "상자"},
        {"Eng", "Eng", "Table Edit", "Shop", "Box"},
        {"Jpn", "Jpn", "テ-ブル<br>エディット", "おみせ", "ばこ"},
        {"", "Kor", "테이블 편집", "상점", "상자"},     // a record without one reads as Korean
        {"kor", "kor", "테이블 편집", "상점", "상자"},  // no language: the built captions stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DataManager::reset();
        data().Language = c.stored;
        open();
        EXPECT_EQ(shell->Language, c.kept);
        EXPECT_EQ(labelAt(kEdit), c.edit);
        EXPECT_EQ(labelAt(kShop), c.shop);
        EXPECT_EQ(labelAt(kCollect), c.collect);
    }
}

// Two values are at work here: the language in the record and the shell's own copy in
// shell->Language. setlang changes only the labels, "Setting" redraws them from the copy, and
// "All" first takes the copy anew from the record.
TEST_F(ShellTest, ALanguageSetAloneIsUndoneBySettingRefreshButTakenByAll) {
    data().Language = "Eng";
    open();
    shell->setlang("Jpn");
    EXPECT_EQ(labelAt(kShop), "おみせ");
    EXPECT_EQ(shell->Language, "Eng") << "setlang keeps the shell's language";
    shell->refresh("Setting");
    EXPECT_EQ(labelAt(kShop), "Shop");

    // From here the record says "Jpn" and the shell still "Eng". A refresh by an unknown name must
    // not pick up the difference.
    data().Language = "Jpn";
    shell->refresh("Other");
    EXPECT_EQ(labelAt(kShop), "Shop");
    shell->refresh("All");
    EXPECT_EQ(shell->Language, "Jpn");
    EXPECT_EQ(labelAt(kCollect), "ばこ");
}

TEST_F(ShellTest, ALanguageChangeReachesTheEditModeOnlyWhileItIsOn) {
    data().Language = "Kor";
    open();
    shell->setlang("Eng");
    EXPECT_EQ(labelAt(kEdit), "Table Edit");
    // With the mode on, the same control carries the caption that ends it, so the next setlang has
    // to choose between two texts for one label.
    at("Main")->get<MainManager>()->Edit();
    shell->setlang("Jpn");
    EXPECT_EQ(labelAt(kEdit), "エディット<br>モ-ド終了")
        << "the edit mode's own caption while it is on";
    EXPECT_EQ(labelAt("Main/Edit/ClearAll"), "全部回収");
}

// The two stored levels differ so that a mixer shows which one it took. The -20 of slot 8 moves
// between Cvol and Cvol2, while the -7 of slot 7 turns up in no row: going back sets Bmixer to 0.
TEST_F(ShellTest, NavigationMovesThePageAndSetsBothMixersInTheTablesOrder) {
    data().SlotVol[7] = -7;
    data().SlotVol[8] = -20;
    open();
    auto* shop = at("Shop")->get<pt::Canvas>();
    auto* collection = at("Collection")->get<pt::Canvas>();
    struct Case {
        std::string type;
        int shopOrder, collectionOrder;
        float dmixer, bmixer, cvol, cvol2;
    };
    // The rows run in order on one scene, and the page orders carry over. The two unknown names
    // come after "collectionBack", so their -30 and -40 are what that row left behind; only the
    // mixers are set for them.
    const Case cases[] = {
        {"shopGo", -15, -40, -80, -80, -20, -80},
        {"shopBack", -30, -40, 0, 0, -80, -20},
        {"collectionGo", -30, -15, -80, -80, -20, -80},
        {"collectionBack", -30, -40, 0, 0, -80, -20},
        {"shopgo", -30, -40, -80, -80, -20, -80},  // unknown: the page values, no page moves
        {"", -30, -40, -80, -80, -20, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shell->NavigateButton(c.type);
        EXPECT_EQ(shop->order, c.shopOrder);
        EXPECT_EQ(collection->order, c.collectionOrder);
        EXPECT_EQ(mixer("DMixer", "Dmixer"), c.dmixer);
        EXPECT_EQ(mixer("DMixer", "Bmixer"), c.bmixer);
        EXPECT_EQ(mixer("Mixer", "Cvol"), c.cvol);
        EXPECT_EQ(mixer("Mixer", "Cvol2"), c.cvol2);
    }
}

TEST_F(ShellTest, GoingToAPageClosesTheEditMode) {
    open();
    auto* table = at("Main")->get<MainManager>();
    for (const char* type : {"shopGo", "collectionGo"}) {
        // Edit() is called in each round because the page change of the round before has ended the
        // mode.
        table->Edit();
        shell->NavigateButton(type);
        EXPECT_FALSE(table->EditModeOn) << type;
        EXPECT_FALSE(at("Main/Edit")->activeInHierarchy()) << type;
        EXPECT_EQ(labelAt(kEdit), "테이블 편집") << type;
    }
}

TEST_F(ShellTest, MixerSettingsTakeTheStoredStageAndMusicLevels) {
    data().SlotVol[7] = -7;
    data().SlotVol[8] = -20;
    open();
    struct Case {
        int type;
        float dmixer, bmixer, cvol, cvol2;
    };
    // Slot 7 goes to Bmixer in types 1 and 3, which differ only in Dmixer, -80 against 0. Type 2
    // uses slot 8 alone and puts it on Cvol instead of Cvol2.
    const Case cases[] = {
        {1, -80, -7, -80, -20},
        {2, -80, -80, -20, -80},
        {3, 0, -7, -80, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shell->mixersetting(c.type);
        EXPECT_EQ(mixer("DMixer", "Dmixer"), c.dmixer);
        EXPECT_EQ(mixer("DMixer", "Bmixer"), c.bmixer);
        EXPECT_EQ(mixer("Mixer", "Cvol"), c.cvol);
        EXPECT_EQ(mixer("Mixer", "Cvol2"), c.cvol2);
    }
    // Type 3 ran last, so the 0 and -80 checked below are its values still standing. Types 1 and 2
    // would both have left Dmixer at -80.
    for (int other : {0, 4, -1}) shell->mixersetting(other);
    EXPECT_EQ(mixer("DMixer", "Dmixer"), 0) << "any other type sets nothing";
    EXPECT_EQ(mixer("Mixer", "Cvol"), -80);
}

TEST_F(ShellTest, TheShellRunsInTheBackgroundAndLiftsItsTouchBlock) {
    data().Tutorial = true;  // a new game holds the block while the tutorial opens
    open();
    EXPECT_TRUE(game->app().runInBackground());
    EXPECT_FALSE(at("UI/touchblock")->activeInHierarchy());
    EXPECT_EQ(shell->touchblock, at("UI/touchblock"));
}
