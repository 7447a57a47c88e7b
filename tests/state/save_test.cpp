/*
 * Checks how the game's record goes to its save file and comes back, partly through DataManager on
 * the fixture's own folders, partly through the text functions alone. SaveGameData writes the
 * record in memory; restart drops it and loads again, so what is compared has come from the file.
 * A missing file starts a new game and clears old preferences, an unusable one is set aside with
 * the preferences kept, and a readable one with bad members is mended member by member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "StateFixture.h"
#include "platform/Log.h"
#include "state/SaveFile.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {
// Matches a whole line, among those logged after the mark. Take the mark from logCount just before
// the step under test, or a line from an earlier step could match.
bool logged(const std::string& line, size_t since) {
    auto lines = pt::logLinesSince(since);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A record unlike a new one in every member, so a member lost or swapped shows.
GameData busyRecord() {
    GameData d;
    d.Tutorial = true;
    d.Tutorial3 = true;
    d.Mastervol = -12.5f;
    d.SEvol = -0.1f;
    d.Language = "Jpn";
    d.Pop = 1234;
    d.HighScore = 77;
    d.Coin = kMaxCount;  // the most a balance can be
    d.SelectSlot = 8;
    d.Slot = {"", "D01", "D00", "D72", "D13", "D00", "D07", "B05", "C11"};
    d.Slotturn = {false, true, false, true, true, false, false, false, true};
    d.SlotVol = {0,     -20,     -3.25f, 0,     -19.5f,
                 -0.5f, -19.75f, -7,     -33.3f};  // within the sliders' ranges
    // The fills differ so that swapped arrays show: BGet rises from 0 to 98 where CGet falls from
    // 98 to 0. DGet reaches 98 * 11 = 1078, which has to stay within kMaxCount, or the load would
    // cut it down and the record wouldn't come back equal.
    for (int n = 0; n < 99; ++n) {
        d.Blist[n] = n % 3;
        d.Clist[n] = n % 5;
        d.Dlist[n] = n % 7;
        d.BGet[n] = n;
        d.CGet[n] = 98 - n;
        d.DGet[n] = n * 11;
        d.CardList[n] = n % 4 == 1;
    }
    d.BItemList = {"B11", "B02", "B07"};
    // The empty entry and the duplicate have to come back unchanged: loading keeps the list as it
    // stands and leaves out the kind of clearing that repairStockList does.
    d.CItemList = {"C03", "", "C03"};
    d.DItemList = {"D72", "D01", "D40", "D09"};
    return d;
}
}  // namespace

TEST_F(StateTest, SaveThenLoadGivesTheSameRecordInTheFilesOwnForm) {
    manager().gameData() = busyRecord();
    manager().SaveGameData();
    EXPECT_EQ(restart(), busyRecord());

    // One compact object, the members in declaration order under their names.
    std::string text = *pt::readFile(savePath());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    auto file = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (auto& [name, value] : file.items()) members.push_back(name);
    EXPECT_THAT(members,
                ElementsAre("Tutorial", "Tutorial2", "Tutorial3", "Mastervol", "SEvol", "Language",
                            "Pop", "HighScore", "Coin", "SelectSlot", "Slot", "Slotturn", "SlotVol",
                            "Blist", "Clist", "Dlist", "BGet", "CGet", "DGet", "CardList",
                            "BItemList", "CItemList", "DItemList"));
    EXPECT_EQ(file["Blist"].size(), 99u);
    EXPECT_EQ(file["SlotVol"].size(), 9u);
    // Widened to double, the float -0.1 would print as about -0.10000000149.
    EXPECT_EQ(file["SEvol"].dump(), "-0.1") << "levels are written in their short form";
}

TEST_F(StateTest, FirstStartGivesTheStarterSetAndWritesNothing) {
    // Left from an earlier game, LastCoin must not carry over into a new one, and lang falls back
    // from Eng to Kor.
    DataManager::prefs().set("LastCoin", "638000000000000000");
    DataManager::prefs().set("lang", "Eng");
    size_t since = pt::logCount();

    const GameData& d = restart();
    EXPECT_TRUE(logged("새파일", since));
    EXPECT_EQ(DataManager::prefs().all(), (std::map<std::string, std::string>{{"lang", "Kor"}}));
    GameData expected;
    expected.Slot = {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C99"};
    EXPECT_EQ(d, expected);
    EXPECT_EQ(d.Language, "Kor");
    EXPECT_FALSE(pt::fileExists(savePath())) << "a new record reaches the file at the first save";
}

TEST_F(StateTest, SaveBeforeAnyLoadCreatesTheRecordAndWritesIt) {
    // With no record in memory the save has to make one first, which is why both log lines appear.
    ASSERT_FALSE(manager().hasRecord());
    size_t since = pt::logCount();
    manager().SaveGameData();
    EXPECT_TRUE(logged("새파일", since));
    EXPECT_TRUE(logged("데이터저장", since));
    auto parsed = parseSaveText(*pt::readFile(savePath()));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->data, newGameRecord());
}

TEST_F(StateTest, TheFileLiesBesideTheDataFolderNotInIt) {
    EXPECT_EQ(manager().savePath(), folders.data + "plumtikdata.json");
    // The path is joined without a separator, so data and plumtikdata.json give
    // dataplumtikdata.json next to the folder. The busy record differs from a new one, so it would
    // show at once if the file inside the folder were read.
    GameData inside = busyRecord();
    ASSERT_TRUE(pt::writeFileAtomic(folders.data + "/plumtikdata.json", toSaveText(inside)));
    EXPECT_EQ(restart(), newGameRecord()) << "a file inside the folder is not the save";
}

TEST_F(StateTest, AFailedWriteKeepsThePreviousFileWhole) {
    if (!DiskFull::available) GTEST_SKIP() << "no full disk to be had here";
    manager().gameData().Coin = 5;
    manager().SaveGameData();
    std::string before = *pt::readFile(savePath());

    manager().gameData().Coin = 6;
    size_t since = pt::logCount();
    {
        DiskFull full;
        manager().SaveGameData();
    }
    EXPECT_FALSE(logged("데이터저장", since));
    EXPECT_GT(pt::logCount(), since) << "the failure is logged";
    EXPECT_EQ(*pt::readFile(savePath()), before);
    EXPECT_EQ(manager().gameData().Coin, 6) << "the game goes on with its record";
}

TEST_F(StateTest, ABadFileIsKeptAsideAndANewGameStartsWithThePreferencesKept) {
    const std::string whole = toSaveText(busyRecord());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not JSON", "plumtik\x01\xff"},
        {"empty", ""},
        {"JSON but no object", "[true,1,\"Kor\"]"},
        {"a bare number", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty folders, so an .invalid file from the case before can't be
        // taken for this one's.
        fs::remove_all(root);
        DataManager::configure(folders);
        DataManager::prefs().set("LastCoin", "638000000000000000");
        ASSERT_TRUE(pt::writeFileAtomic(savePath(), c.bytes));

        EXPECT_EQ(restart(), newGameRecord());
        EXPECT_FALSE(pt::fileExists(savePath()));
        EXPECT_EQ(*pt::readFile(savePath() + ".invalid"), c.bytes) << "kept byte for byte";
        EXPECT_EQ(DataManager::prefs().get("LastCoin"), "638000000000000000");
        EXPECT_EQ(DataManager::prefs().get("lang"), "Kor");

        manager().SaveGameData();
        EXPECT_TRUE(parseSaveText(*pt::readFile(savePath())));
        EXPECT_EQ(*pt::readFile(savePath() + ".invalid"), c.bytes) << "a save leaves it alone";
    }
}

// A folder can't be read as a file, yet it holds the name the save needs, so it has to be moved
// before SaveGameData can write there.
TEST_F(StateTest, AFolderInThePlaceOfTheFileIsMovedAsideToo) {
    fs::create_directory(savePath());
    EXPECT_EQ(restart(), newGameRecord());
    manager().SaveGameData();
    EXPECT_TRUE(parseSaveText(*pt::readFile(savePath())));
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 4)
        << "data, cache, the save and the folder kept aside";
}

TEST_F(StateTest, MistypedAndMisshapenMembersTakeTheNewGameValues) {
    // A whole number in float form counts, so SelectSlot 3.0 is 3, while 2.5, 1e30 and the text
    // "12" don't. Fixed arrays are taken entry by entry: mistyped or missing entries keep the new
    // game's value, and Slotturn's tenth and eleventh are dropped. In DItemList, which has no
    // fixed length, entries that aren't texts are left out.
    const char* file = R"({
        "Tutorial": 1, "Tutorial2": true, "Mastervol": -12.5, "SEvol": "loud", "Language": 7,
        "Pop": 2.5, "HighScore": 1e30, "Coin": "12", "SelectSlot": 3.0,
        "Slot": ["", "D05", 9],
        "Slotturn": [false, true, false, false, false, false, false, false, false, true, true],
        "SlotVol": {"1": 0},
        "Blist": [1, 2, 3], "DGet": [4, -5, 4294967296, null],
        "CardList": [true],
        "DItemList": ["D01", 3, null, "D02"], "CItemList": "C01",
        "Unknown": [1, 2]
    })";
    GameData expected = newGameRecord();
    expected.Tutorial2 = true;
    expected.Mastervol = -12.5f;
    expected.SelectSlot = 3;
    expected.Slot[1] = "D05";
    expected.Slotturn[1] = true;
    expected.Blist[0] = 1, expected.Blist[1] = 2, expected.Blist[2] = 3;
    // 4294967296 is 2^32, too large for a 32-bit int, so it and the null leave their counts at 0.
    expected.DGet[0] = 4;  // -5 copies are none
    expected.CardList[0] = true;
    expected.DItemList = {"D01", "D02"};

    auto parsed = parseSaveText(file);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->data, expected);
    // Names come in the record's order, not the file's, so CItemList precedes DItemList.
    // SelectSlot isn't named, as its value held, nor is Unknown, nor are members the file lacks,
    // such as Tutorial3.
    EXPECT_THAT(parsed->mended, ElementsAre("Tutorial", "SEvol", "Language", "Pop", "HighScore",
                                            "Coin", "Slot", "Slotturn", "SlotVol", "Blist", "DGet",
                                            "CardList", "CItemList", "DItemList"));

    // Through the manager: loaded (not set aside), mended, said once in the log.
    ASSERT_TRUE(pt::writeFileAtomic(savePath(), file));
    size_t since = pt::logCount();
    EXPECT_EQ(restart(), expected);
    EXPECT_TRUE(logged("로드성공", since));
    EXPECT_FALSE(pt::fileExists(savePath() + ".invalid"));
}

TEST_F(StateTest, AnEmptyObjectIsANewRecord) {
    auto parsed = parseSaveText("{}");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->data, newGameRecord());
    EXPECT_TRUE(parsed->mended.empty()) << "members missing from an older file are normal";
}

// Values a damaged file may hold that the game must not play are brought within
// their range and the member named: counts of copies within 0..kMaxCount (so the
// game can add to them and no item reads "X-2"), levels within their sliders'
// ranges (a level above 0 dB clipped at full scale), a balance at 0 or above (one of
// -2147483648 filled the coin pill and bought nothing), an unknown language as
// Korean; a value within range is kept as it is.
TEST_F(StateTest, ValuesOutOfRangeAreBroughtWithinIt) {
    struct Case {
        const char* member;
        int index;  // -1: the member itself
        nlohmann::json inFile, loaded;
    };
    // SlotVol's lower bound depends on the slot: -30 becomes -20 in slot 6 but stays in slot 8,
    // where the bound is -40. A count equal to kMaxCount is kept, so that bound is inclusive.
    // Languages are compared with their case, so eng is unknown.
    const Case cases[] = {
        {"Blist", 0, 2147483647, kMaxCount},
        {"Clist", 5, 1000000, kMaxCount},
        {"Dlist", 98, -2147483648LL, 0},
        {"BGet", 1, 2147483647, kMaxCount},
        {"CGet", 12, -1000000, 0},
        {"DGet", 72, 2147483647, kMaxCount},
        {"Dlist", 3, kMaxCount, kMaxCount},
        {"Dlist", 4, -2, 0},
        {"Mastervol", -1, 6.0, 0.0},
        {"Mastervol", -1, -80.0, -25.0},
        {"Mastervol", -1, -12.5, -12.5},
        {"SEvol", -1, 0.5, 0.0},
        {"SEvol", -1, -40.0, -40.0},
        {"SlotVol", 1, 3.5, 0.0},
        {"SlotVol", 6, -30.0, -20.0},
        {"SlotVol", 7, -80.0, -20.0},
        {"SlotVol", 8, -30.0, -30.0},
        {"SlotVol", 8, -41.0, -40.0},
        {"Coin", -1, -2147483648LL, 0},
        {"Coin", -1, 12, 12},
        {"Pop", -1, -3, 0},
        {"HighScore", -1, -1, 0},
        {"Language", -1, "Fra", "Kor"},
        {"Language", -1, "eng", "Kor"},
        {"Language", -1, "Jpn", "Jpn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + "[" + std::to_string(c.index) +
                     "] = " + c.inFile.dump());
        nlohmann::json file = toJson(newGameRecord());
        (c.index < 0 ? file[c.member] : file[c.member][size_t(c.index)]) = c.inFile;
        auto parsed = fromJson(file);
        ASSERT_TRUE(parsed);
        // The expectation is the input with one value replaced, so a repair that touched a
        // neighbouring entry would fail too.
        nlohmann::json expected = file;
        (c.index < 0 ? expected[c.member] : expected[c.member][size_t(c.index)]) = c.loaded;
        EXPECT_EQ(nlohmann::json(toJson(parsed->data)), expected);
        // json compares numbers by value, with 0 equal to 0.0, so a value that comes back the same
        // must not be named as mended.
        const bool mended = c.loaded != c.inFile;
        EXPECT_EQ(parsed->mended,
                  mended ? std::vector<std::string>{c.member} : std::vector<std::string>{});
    }
}
