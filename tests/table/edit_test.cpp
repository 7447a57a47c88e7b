// The edit mode: the list panel per position, taking back one item or all of
// them, mirroring places, its texts; and the list entries that place items.
#include <map>

#include "TableFixture.h"
#include "table/StageLayouts.h"

namespace {

// One kind of item in stock: the codes in list order, and the copies by item number. For example
// {{"D05"}, {{5, 2}}} means that D05 is listed once and has two copies.
struct Stock {
    std::vector<std::string> list;
    std::map<int, int> counts;
};

}  // namespace

class EditTest : public TableTest {
protected:
    pt::Object* content() { return edit->Content; }
    std::vector<std::string> entryNames() {
        std::vector<std::string> names;
        for (auto& c : content()->children()) names.push_back(c->name);
        return names;
    }
    std::string labelIn(pt::Object* entry, const char* child) {
        return entry->child(child)->get<pt::Label>()->text;
    }
    // What a player does: open the position's list and tap the entry.
    void choose(const std::string& position, const std::string& code) {
        edit->CallList(position);
        // Opened by hand so that a later check for a closed panel proves that the click closed it.
        edit->EditScroll->setActive(true);
        pt::Object* entry = content()->child(code);
        // ASSERT leaves only this helper, not the calling test, so the caller's own checks still
        // run after a missing entry.
        ASSERT_TRUE(entry) << code;
        entry->get<pt::Button>()->click();
    }
    // Sets the list and every count of one kind, with zero for numbers that the case does not
    // name, so nothing carries over from the case before.
    void stock(std::vector<std::string>& list, std::array<int, 99>& counts, const Stock& s) {
        list = s.list;
        counts.fill(0);
        for (auto [n, count] : s.counts) counts[size_t(n)] = count;
    }
    // The list must match exactly, order included, but only the counts named in the case are
    // compared. A case has to name a number, even with count 0, to have it checked.
    void expectStock(const std::vector<std::string>& list, const std::array<int, 99>& counts,
                     const Stock& s) {
        EXPECT_EQ(list, s.list);
        for (auto [n, count] : s.counts) EXPECT_EQ(counts[size_t(n)], count) << "count of " << n;
    }
    // The panel empty and closed, and the record on file as in memory.
    void expectClosedAndSaved() {
        EXPECT_EQ(content()->childCount(), 0u);
        EXPECT_FALSE(edit->EditScroll->activeSelf());
        EXPECT_EQ(savedRecord(), data());
    }
};

TEST_F(EditTest, ANewGameListsNothingAndShowsTheEmptyNote) {
    open();
    table->Edit();
    struct Case {
        const char* position;
        int selected;
        bool takeBack;
    };
    // Positions map to indices in Slot: D1 to D6 are 1 to 6, B is 7 and C is 8. The take-back
    // button shows for figurines and music but not for the stage, which can only be exchanged for
    // another.
    for (const Case& c :
         {Case{"D1", 1, true}, Case{"C", 8, true}, Case{"B", 7, false}, Case{"D6", 6, true}}) {
        SCOPED_TRACE(c.position);
        edit->CallList(c.position);
        EXPECT_EQ(content()->childCount(), 0u);
        EXPECT_TRUE(edit->noitem->activeSelf());
        EXPECT_EQ(edit->Selected, c.selected);
        EXPECT_EQ(data().SelectSlot, c.selected);
        EXPECT_EQ(edit->deleteButton->activeSelf(), c.takeBack);
    }
}

TEST_F(EditTest, EntriesComeInCodeOrderWithPackNumberNameCountAndPicture) {
    data().Language = "Eng";
    // D07 is put in front of D03, so the expected order can only come from sorting. The different
    // counts, 2 and 1, show that each entry reads the count of its own number.
    stock(data().DItemList, data().Dlist, {{"D07", "D03"}, {{7, 2}, {3, 1}}});
    data().BItemList = {"B05", "B02"};
    data().CItemList = {"C09", "C00"};
    open();
    table->Edit();
    edit->CallList("D2");
    ASSERT_EQ(entryNames(), (std::vector<std::string>{"D03", "D07"}));
    pt::Object* first = content()->child(size_t(0));
    EXPECT_EQ(labelIn(first, "PackTitle"), "01 Room Sounds");
    EXPECT_EQ(labelIn(first, "ItemName"), "03 Telecommuting");
    EXPECT_EQ(labelIn(first, "ItemQ"), "X1");
    EXPECT_EQ(spriteOf(first->child("ItemImg")->get<pt::Image>()), "D03v");
    pt::Object* second = content()->child(size_t(1));
    EXPECT_EQ(labelIn(second, "PackTitle"), "02 Rainy Day");
    EXPECT_EQ(labelIn(second, "ItemName"), "07 Muddy road");
    EXPECT_EQ(labelIn(second, "ItemQ"), "X2");
    EXPECT_EQ(edit->maxlist, 2);
    EXPECT_FALSE(edit->noitem->activeSelf());
    EXPECT_EQ(edit->DeleteText->text, "CLEAR");
    EXPECT_EQ(edit->ScrollTitle->text, "Table Edit");
    // All three lists are sorted in the record, whatever the position.
    EXPECT_EQ(data().DItemList, (std::vector<std::string>{"D03", "D07"}));
    EXPECT_EQ(data().BItemList, (std::vector<std::string>{"B02", "B05"}));
    EXPECT_EQ(data().CItemList, (std::vector<std::string>{"C00", "C09"}));
}

TEST_F(EditTest, AnUnknownPositionKeepsTheSelectionAndListsNothing) {
    data().DItemList = {"D07"};
    data().Dlist[7] = 1;
    open();
    table->Edit();
    edit->CallList("D4");
    // D4 has listed D07, so the panel is emptied before the loop. The zero children below then
    // show that an unknown position adds nothing, while the selection must still be the 4 set by
    // D4.
    edit->ExitList();
    for (const char* position : {"D7", "D0", "d1", "b", "slot1", ""}) {
        edit->CallList(position);
        EXPECT_EQ(content()->childCount(), 0u) << position;
        EXPECT_EQ(edit->Selected, 4) << position;
        EXPECT_EQ(data().SelectSlot, 4) << position;
    }
}

TEST_F(EditTest, ExitListEmptiesThePanelSoTheNextListStartsClean) {
    stock(data().DItemList, data().Dlist, {{"D01", "D02", "D03"}, {{1, 1}, {2, 1}, {3, 1}}});
    open();
    table->Edit();
    edit->CallList("D1");
    EXPECT_EQ(content()->childCount(), 3u);
    edit->ExitList();
    EXPECT_EQ(content()->childCount(), 0u);
    edit->CallList("D2");
    // Entries left over from D1 would appear here as extra names, since both positions list the
    // same figurines.
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"D01", "D02", "D03"}));
}

TEST_F(EditTest, GetBackPutsTheChosenPositionsItemBackAndAlwaysClosesAndSaves) {
    struct Case {
        const char* position;
        int slot;
        const char* standing;
        const char* after;
        Stock before, expected;
    };
    // D00 and C99 mean an empty place and no music, so taking them back changes no stock. A
    // returned D05 goes from 0 copies to 1 and enters the list; with 2 copies already there it
    // goes to 3 and the list keeps its single entry.
    const Case cases[] = {
        {"D2", 2, "D05", "D00", {{}, {{5, 0}}}, {{"D05"}, {{5, 1}}}},
        {"D2", 2, "D05", "D00", {{"D05"}, {{5, 2}}}, {{"D05"}, {{5, 3}}}},
        {"D2", 2, "D00", "D00", {{"D05"}, {{5, 1}}}, {{"D05"}, {{5, 1}}}},
        {"C", 8, "C99", "C99", {{}, {}}, {{}, {}}},
        {"C", 8, "C05", "C99", {{"C05"}, {{5, 1}}}, {{"C05"}, {{5, 2}}}},
        {"B", 7, "B03", "B03", {{}, {{3, 0}}}, {{}, {{3, 0}}}},  // the stage has no take-back
    };
    open();
    table->Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.standing);
        data().Slot[size_t(c.slot)] = c.standing;
        // The first letter of the code selects the list and count array. Both are bound by
        // reference, so stock() changes the live record and expectStock() reads what GetBack()
        // made of it.
        const char kind = c.standing[0];
        auto& list = kind == 'D'   ? data().DItemList
                     : kind == 'C' ? data().CItemList
                                   : data().BItemList;
        auto& counts = kind == 'D' ? data().Dlist : kind == 'C' ? data().Clist : data().Blist;
        stock(list, counts, c.before);
        edit->CallList(c.position);
        edit->EditScroll->setActive(true);
        edit->GetBack();
        EXPECT_EQ(data().Slot[size_t(c.slot)], c.after);
        expectStock(list, counts, c.expected);
        expectClosedAndSaved();
    }
    EXPECT_EQ(spriteOf(table->figurine(2)->get<pt::Image>()), "D00")
        << "the table reloaded place 2";
    EXPECT_FALSE(table->CAudio2->isPlaying()) << "and the music";
}

TEST_F(EditTest, GetBackAllReturnsEverythingAndSetsTheBasicStageAndTheWelcomeMusic) {
    // Index 0 belongs to no position and stays empty. Figurines stand at 2 and 6, with the stage
    // at 7 and no music at 8.
    data().Slot = {"", "D05", "D00", "D00", "D00", "D00", "D12", "B03", "C99"};
    stock(data().DItemList, data().Dlist, {{"D12"}, {{12, 1}, {5, 0}}});
    // Choosing B03 put the basic stage into stock.
    stock(data().BItemList, data().Blist, {{"B00"}, {{0, 1}, {3, 0}}});
    open();
    table->Edit();
    edit->GetBackAll();
    EXPECT_EQ(data().Slot, (std::array<std::string, 9>{"", "D00", "D00", "D00", "D00", "D00", "D00",
                                                       "B00", "C00"}));
    // D05 goes from 0 to 1 and is appended behind D12, which goes from 1 to 2. The result is in
    // the order of return, not code order, because sorting happens in CallList().
    expectStock(data().DItemList, data().Dlist, {{"D12", "D05"}, {{12, 2}, {5, 1}}});
    // The two stages trade places: B03 returns to stock with one copy, and the copy of B00 that
    // goes on the table leaves it, from 1 to 0.
    expectStock(data().BItemList, data().Blist, {{"B03"}, {{0, 0}, {3, 1}}});
    EXPECT_TRUE(data().CItemList.empty());
    EXPECT_EQ(data().Clist, (std::array<int, 99>{}));
    EXPECT_EQ(spriteOf(table->BGM), "B00");
    EXPECT_EQ(table->place(1)->position, (pt::Vec2{-375, 125}));
    EXPECT_EQ(clipOf(*table->CAudio), "C00cp");
    EXPECT_TRUE(table->CAudio2->isPlaying());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(spriteOf(table->figurine(n)->get<pt::Image>()), "D00") << n;
    EXPECT_EQ(savedRecord(), data());
}

TEST_F(EditTest, GetBackAllWithTheBasicStageOnTheTableLeavesItsStockAlone) {
    data().Slot[8] = "C00";
    data().BItemList = {"B04"};
    data().Blist[4] = 1;
    open();
    table->Edit();
    edit->GetBackAll();
    EXPECT_EQ(data().BItemList, std::vector<std::string>{"B04"});
    // No stage changes hands here, so the count must neither rise for a returned B00 nor fall
    // below zero for a placed one.
    EXPECT_EQ(data().Blist[0], 0);
    EXPECT_EQ(data().Slot[8], "C00");
    EXPECT_TRUE(data().CItemList.empty()) << "the welcome music stays on the table only";
    EXPECT_EQ(data().Clist[0], 0);
}

TEST_F(EditTest, TakingEverythingBackTwiceMakesNoCopiesOfTheWelcomeMusic) {
    data().CItemList = {"C05"};
    data().Clist[5] = 1;
    open();
    table->Edit();
    for (int round = 0; round < 2; ++round) {
        // In the second round C05 is on the table and one C00 is in stock. Taking everything back
        // returns C05 and uses up that C00, so the next choice brings its count to 1 again and not
        // to 2.
        edit->GetBackAll();
        choose("C", "C05");  // puts the welcome music back into stock
        EXPECT_EQ(data().CItemList, std::vector<std::string>{"C00"}) << round;
        EXPECT_EQ(data().Clist[0], 1) << round;
    }
    edit->GetBackAll();
    EXPECT_EQ(data().CItemList, std::vector<std::string>{"C05"});
    EXPECT_EQ(data().Clist[0], 0);
    EXPECT_EQ(data().Slot[8], "C00");
}

TEST_F(EditTest, CountsAtTheIntLimitInAFileTakeMoreCopiesWithoutOverflowing) {
    GameData damaged = newGameRecord();
    damaged.Slot[2] = "D05";
    // This is the largest value of a 32-bit int, so adding one returned copy without a limit would
    // overflow.
    damaged.Dlist[5] = 2147483647;
    damaged.DItemList = {"D05"};
    damaged.Blist[0] = 2147483647;
    damaged.Blist[4] = 1;
    damaged.BItemList = {"B00", "B04"};
    // Written before open() and before data() is first used in this test, so the extreme counts
    // come in through the save file and not by assignment.
    ASSERT_TRUE(pt::writeFileAtomic(folders.data + "plumtikdata.json", toSaveText(damaged)));
    open();
    table->Edit();
    edit->CallList("D2");
    edit->GetBack();
    EXPECT_EQ(data().Dlist[5], kMaxCount) << "taken back";
    // Choosing B04 sends the standing B00 back to stock, which puts the second count at the limit
    // through the exchange path instead of GetBack().
    choose("B", "B04");
    EXPECT_EQ(data().Blist[0], kMaxCount) << "the basic stage put back";
    EXPECT_EQ(savedRecord(), data());
}

TEST_F(EditTest, GetBackAllWithoutACopyOfTheBasicStageInStockLeavesItsCountAtNone) {
    // A damaged record: another stage on the table, yet no basic stage in stock.
    data().Slot[7] = "B03";
    data().BItemList = {"B04"};
    data().Blist[4] = 1;
    open();
    table->Edit();
    edit->GetBackAll();
    // B00 goes on the table although no copy was in stock. Its count stays 0 and does not become
    // -1, while B03 is returned as usual.
    expectStock(data().BItemList, data().Blist, {{"B04", "B03"}, {{0, 0}, {3, 1}, {4, 1}}});
    choose("B", "B04");
    // Opening the list sorts it to B03, B04. The choice then removes the last B04 and appends the
    // returned B00, which gives B03, B00.
    expectStock(data().BItemList, data().Blist, {{"B03", "B00"}, {{0, 1}, {3, 1}, {4, 0}}});
}

TEST_F(EditTest, TurnitemMirrorsAPlaceAndBack) {
    open();
    table->Edit();
    edit->turnitem("slot4");
    EXPECT_EQ(table->place(4)->rotationY, 180);
    EXPECT_TRUE(data().Slotturn[4]);
    edit->turnitem("slot4");
    EXPECT_EQ(table->place(4)->rotationY, 0);
    EXPECT_FALSE(data().Slotturn[4]);
    // None of these is exactly slot1 to slot6. Slotturn has nine elements, so a flag wrongly set
    // for slot0 or slot7 would still show in the comparison with an all-false array below.
    for (const char* type : {"slot0", "slot7", "Slot4", "D4", "4"}) edit->turnitem(type);
    table->place(2)->rotationY = 90;  // mid-turn: left as it is
    edit->turnitem("slot2");
    EXPECT_EQ(table->place(2)->rotationY, 90);
    EXPECT_EQ(data().Slotturn, (std::array<bool, 9>{}));
    EXPECT_FALSE(saved()) << "the record is saved when the edit mode closes";
    // Edit() toggles, so this second call closes the mode and writes the record.
    table->Edit();
    EXPECT_EQ(savedRecord().Slotturn, data().Slotturn);
}

TEST_F(EditTest, ShowingAndHidingSwapTheCameraSetTheTextsAndSave) {
    data().Language = "Jpn";
    open();
    pt::Object* camera = main->addChild("Camera");
    edit->Camera = camera;
    // Opened beforehand so that entering the edit mode has a panel to close.
    edit->EditScroll->setActive(true);
    table->Edit();
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(edit->EditScroll->activeSelf());
    EXPECT_EQ(edit->DeleteAllText->text, "全部回収");
    EXPECT_EQ(edit->Preset2text->text, "プリセット2");
    EXPECT_EQ(edit->EditButton->text, "エディット<br>モ-ド終了");
    table->Edit();
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(edit->EditButton->text, "テ-ブル<br>エディット");
    EXPECT_TRUE(saved());
}

TEST_F(EditTest, SetlanguageTakesTheThreeCodesExactlyAndIgnoresTheRest) {
    open();
    edit->setlanguage("Eng");
    // The near misses come after a valid code, so the English texts checked next show that none of
    // them changed anything.
    for (const char* other : {"eng", "ENG", "Fra", ""}) edit->setlanguage(other);
    EXPECT_EQ(edit->DeleteAllText->text, "CLEAR All");
    EXPECT_EQ(edit->Preset1text->text, "Preset1");
    EXPECT_EQ(edit->Preset3text->text, "Preset3");
    EXPECT_EQ(edit->EditButton->text, "Exit<br>Edit Mode");
    edit->setlanguage("Kor");
    EXPECT_EQ(edit->DeleteAllText->text, "전부 회수");
    EXPECT_EQ(edit->EditButton->text, "편집 모드 종료");
}

TEST_F(EditTest, ChoosingAnEntrySwapsTheItemAtThePositionWithStockAndShowsIt) {
    struct Case {
        const char* position;
        int slot;
        const char* standing;
        const char* chosen;
        Stock before, expected;
    };
    // The chosen item loses one copy and leaves the list at zero, while the replaced one gains a
    // copy. With D12 standing and D05 chosen, D05 goes from 1 to 0 and D12 from 0 to 1. Choosing
    // the item that already stands there changes nothing in total. D00 and C99 never enter stock,
    // but C00 is a real item and does.
    const Case cases[] = {
        {"D3", 3, "D12", "D05", {{"D05"}, {{5, 1}, {12, 0}}}, {{"D12"}, {{5, 0}, {12, 1}}}},
        {"B", 7, "B00", "B04", {{"B04"}, {{0, 0}, {4, 1}}}, {{"B00"}, {{0, 1}, {4, 0}}}},
        {"C", 8, "C99", "C02", {{"C02"}, {{2, 1}}}, {{}, {{2, 0}}}},
        {"D1", 1, "D05", "D05", {{"D05"}, {{5, 1}}}, {{"D05"}, {{5, 1}}}},
        {"D6", 6, "D00", "D09", {{"D09"}, {{9, 3}}}, {{"D09"}, {{9, 2}}}},
        {"C", 8, "C00", "C07", {{"C07"}, {{0, 0}, {7, 2}}}, {{"C07", "C00"}, {{0, 1}, {7, 1}}}},
    };
    open();
    table->Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.chosen);
        // All cases share one open table. The standing item is written straight into the record
        // without a redraw, so the picture and sound checks after the loop see the results of the
        // choices.
        data().Slot[size_t(c.slot)] = c.standing;
        const char kind = c.chosen[0];
        auto& list = kind == 'D'   ? data().DItemList
                     : kind == 'C' ? data().CItemList
                                   : data().BItemList;
        auto& counts = kind == 'D' ? data().Dlist : kind == 'C' ? data().Clist : data().Blist;
        stock(list, counts, c.before);
        choose(c.position, c.chosen);
        EXPECT_EQ(data().Slot[size_t(c.slot)], c.chosen);
        expectStock(list, counts, c.expected);
        expectClosedAndSaved();
    }
    // Each choice had the table show its position.
    EXPECT_EQ(spriteOf(table->figurine(3)->get<pt::Image>()), "D05");
    EXPECT_EQ(animOf(table->place(6)), "SlotChange");
    EXPECT_EQ(spriteOf(table->BGM), "B04");
    // The layout counts from zero, so place 1 takes element 0. Choosing a stage must move the
    // places as well as change the background.
    EXPECT_EQ(table->place(1)->position, stageLayout("B04")->at(0));
    // Two cases choose music; the later one, C07, must be what the second channel holds.
    EXPECT_EQ(clipOf(*table->CAudio2), "C07cp2");
}
