// What the soak holds the game to, each check against a record or a file that
// breaks it the way a fault would.
#include "Invariants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "state/SaveFile.h"

namespace {

// A game some way in: a figurine on the table, one in stock, a stage placed.
GameData played() {
    // The books balance in this record: D07 has 1 copy in stock and 1 on the table against 2
    // obtained, and B02 has none in stock and 1 on the table against 1 obtained. The tests below
    // break it a step at a time, so a change here shifts the numbers they expect.
    GameData d = newGameRecord();
    d.Coin = 4;
    d.Slot[2] = "D07";
    d.DGet[7] = 2;
    d.Dlist[7] = 1;
    d.DItemList = {"D07"};
    d.Slot[7] = "B02";
    d.BGet[2] = 1;
    return d;
}

// Each finding ends in a newline, so no findings give an empty text, and an exact comparison also
// settles how many there were.
std::string joined(const soak::Findings& found) {
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    return all;
}

TEST(SoakInvariants, ASoundRecordAndItsFilePassEveryCheck) {
    const GameData d = played();
    EXPECT_EQ(joined(soak::checkRecord(d)), "");
    EXPECT_EQ(joined(soak::checkSaveShape(toSaveText(d))), "");
    soak::Marks marks = soak::marksOf(d);
    EXPECT_EQ(joined(soak::checkMarks(d, marks, "the save file")), "");
}

TEST(SoakInvariants, ARecordThatLosesOrInventsCopiesOrCoinsIsNamed) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> breakIt;
        const char* finding;
    };
    // Stock plus table must equal obtained. Placing D07 a second time gives 1 + 2 = 3 against 2
    // obtained. Swapping B02 for B05 upsets both codes: B02 is then 0 + 0 against 1, and B05 0 + 1
    // against 0.
    const Case cases[] = {
        {"a copy gone from stock", [](GameData& d) { d.Dlist[7] = 0; },
         "figurine D07: 0 in stock and 1 on the table, but 2 obtained"},
        {"a copy placed twice", [](GameData& d) { d.Slot[5] = "D07"; },
         "figurine D07: 1 in stock and 2 on the table, but 2 obtained"},
        {"a stage on the table never obtained", [](GameData& d) { d.Slot[7] = "B05"; },
         "stage B02: 0 in stock and 0 on the table, but 1 obtained"},
        {"a music in stock never obtained", [](GameData& d) { d.Clist[12] = 1; },
         "music C12: 1 in stock and 0 on the table, but 0 obtained"},
        {"a count below zero", [](GameData& d) { d.Dlist[70] = -1; },
         "figurine D70: a count below zero"},
        {"a balance below zero", [](GameData& d) { d.Coin = -1; }, "the balance is -1 coins"},
    };
    for (const Case& c : cases) {
        GameData d = played();
        c.breakIt(d);
        // Looks for the finding inside the text instead of comparing the whole, because one break
        // can upset more than one account.
        EXPECT_NE(joined(soak::checkRecord(d)).find(c.finding), std::string::npos)
            << c.what << ": " << joined(soak::checkRecord(d));
    }
}

TEST(SoakInvariants, ASaveFileOfTheWrongShapeIsNamed) {
    // An ordered_json keeps its members in insertion order, where a plain json would sort them by
    // name and leave the order check nothing sound to start from.
    const nlohmann::ordered_json sound = toJson(played());
    struct Case {
        const char* what;
        std::function<void(nlohmann::ordered_json&)> breakIt;
        const char* finding;
    };
    const Case cases[] = {
        {"a member missing", [](nlohmann::ordered_json& j) { j.erase("HighScore"); },
         "has no member HighScore"},
        {"a member too many", [](nlohmann::ordered_json& j) { j["Extra"] = 1; },
         "has 24 members, not 23"},
        {"a short array", [](nlohmann::ordered_json& j) { j["DGet"].erase(0); },
         "DGet has 98 entries, not 99"},
        {"a long array", [](nlohmann::ordered_json& j) { j["Slot"].push_back("D00"); },
         "Slot has 10 entries, not 9"},
        {"a text for a number", [](nlohmann::ordered_json& j) { j["Coin"] = "4"; },
         "Coin is not a number"},
        {"a number in a list of codes",
         [](nlohmann::ordered_json& j) { j["DItemList"].push_back(7); },
         "DItemList has an entry of the wrong type"},
        {"members out of order",
         [](nlohmann::ordered_json& j) {
             // The value is copied out before the erase. Assigning to a member that exists would
             // leave it in its place; erased and set again, it goes to the end, so the count stays
             // 23 and the order alone is wrong.
             auto coin = j["Coin"];
             j.erase("Coin");
             j["Coin"] = coin;
         },
         "out of their order"},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json j = sound;
        c.breakIt(j);
        EXPECT_NE(joined(soak::checkSaveShape(j.dump())).find(c.finding), std::string::npos)
            << c.what << ": " << joined(soak::checkSaveShape(j.dump()));
    }
    // Text that can't be parsed, or whose top level is an array, gives one finding and no member
    // checks after it.
    EXPECT_EQ(joined(soak::checkSaveShape("{\"Tutorial\":tru")), "the save file is not JSON\n");
    EXPECT_EQ(joined(soak::checkSaveShape("[1,2]")), "the save file is not a JSON object\n");
}

TEST(SoakInvariants, WhatMayOnlyRiseIsNamedWhenItFallsAndRaisedWhenItRises) {
    GameData d = played();
    d.CardList[7] = true;
    d.Tutorial2 = true;
    d.HighScore = 12;
    soak::Marks marks = soak::marksOf(d);

    // Rises in HighScore and in D08 are allowed and move the marks up, so the cases below are
    // measured against 15 and 1 rather than the 12 and 0 that marksOf took.
    GameData later = d;
    later.HighScore = 15;
    later.DGet[8] = 1;
    later.Dlist[8] = 1;
    EXPECT_EQ(joined(soak::checkMarks(later, marks, "the save file")), "");
    EXPECT_EQ(marks.highScore, 15) << "the marks rise with the record";

    struct Case {
        std::function<void(GameData&)> breakIt;
        const char* finding;
    };
    const Case cases[] = {
        {[](GameData& g) { g.CardList[7] = false; }, "card D07 turned back in the save file"},
        {[](GameData& g) { g.Tutorial2 = false; },
         "Tutorial2 went from true to false in the save file"},
        {[](GameData& g) { g.HighScore = 3; }, "HighScore fell from 15 to 3 in the save file"},
        {[](GameData& g) { g.DGet[8] = 0; },
         "copies ever obtained of D08 fell from 1 to 0 in the save file"},
    };
    for (const Case& c : cases) {
        // checkMarks writes to the marks it gets, so each case works on a copy and can't affect
        // the next.
        soak::Marks kept = marks;
        GameData broken = later;
        c.breakIt(broken);
        // The whole text is compared: one fall gives one finding. Taking DGet[8] back to 0 also
        // leaves D08 with a copy in stock and none obtained, but that account is for checkRecord.
        EXPECT_EQ(joined(soak::checkMarks(broken, kept, "the save file")),
                  std::string(c.finding) + "\n");
        EXPECT_EQ(kept.highScore, 15) << "a broken record does not lower the marks";
    }
}

// A count-up from 995 by twelve ends on 1007 until the next refresh: that is the
// wallet's own rule; more than the balance ever held is not.
TEST(SoakInvariants, TheCoinCounterShowsAWholeNumberUpTo999OrTheBalanceACountUpEndedOn) {
    // The second argument is the balance. 999 passes over a balance of 40, since up to 999 the two
    // needn't agree; 1007 passes because it equals the balance; 1000 over a balance of 999 breaks
    // both limits.
    EXPECT_EQ(joined(soak::checkCoinDisplay("0", 0)), "");
    EXPECT_EQ(joined(soak::checkCoinDisplay("999", 40)), "");
    EXPECT_EQ(joined(soak::checkCoinDisplay("1007", 1007)), "");
    EXPECT_EQ(joined(soak::checkCoinDisplay("1000", 999)),
              "the coin counter shows 1000, over 999 and over the balance of 999\n");
    EXPECT_EQ(joined(soak::checkCoinDisplay("", 0)), "the coin counter shows \"\"\n");
    EXPECT_EQ(joined(soak::checkCoinDisplay("-2", 0)), "the coin counter shows \"-2\"\n");
}

TEST(SoakInvariants, AFileLeftBesideASaveIsNamed) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("plumtik-beside-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string save = (dir / "dataplumtikdata.json").string();
    std::ofstream(save) << "{}";
    std::ofstream(dir / "prefs.json") << "{}";  // another file's name
    EXPECT_EQ(joined(soak::checkNothingBeside(save)), "");
    std::ofstream(save + ".tmp") << "{";
    EXPECT_EQ(joined(soak::checkNothingBeside(save)),
              "dataplumtikdata.json.tmp lies beside " + save + " after a clean save\n");
    fs::remove_all(dir);
}

}  // namespace

// What a start reads from the two files, and every pair of them that a kill could
// leave while the charger books read as before or after the booking.
TEST(SoakInvariants, ABookingThatAKillCouldLeaveHalfDoneIsNamed) {
    GameData d = played();
    auto saveWith = [&](int coins) {
        d.Coin = coins;
        return toSaveText(d);
    };
    const std::string old = R"({"LastCoin":"100"})",
                      booking = R"({"LastCoin":"100","LastCoinBooking":"500 4 6"})",
                      booked = R"({"LastCoin":"500"})";
    struct Case {
        std::string save, prefs;
        soak::ChargerView view;
    };
    // A booking in the preferences decides the view: with 4 or 6 coins in the save it reads as 500
    // with 6, so coins that have already arrived aren't counted twice. A damaged booking leaves
    // the save's 6 coins and no period; two unreadable files leave no period and 0 coins.
    const Case cases[] = {
        {saveWith(4), old, {100u, 4}},
        {saveWith(4), booking, {500u, 6}},  // the coins are still on their way
        {saveWith(6), booking, {500u, 6}},  // and have arrived
        {saveWith(6), booked, {500u, 6}},
        {saveWith(6), R"({"LastCoinBooking":"damaged"})", {std::nullopt, 6}},
        {"not json", "not json", {std::nullopt, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(soak::chargerViewOf(c.save, c.prefs), c.view) << c.prefs;

    const soak::ChargerView before{100u, 4}, after{500u, 6};
    // Takes the view a start would have after each write. A view may repeat, but it has to equal
    // before or after as a whole; 100 with 6 coins mixes the two.
    EXPECT_EQ(joined(soak::checkBookingWrites({before, after, after}, before, after)), "");
    // The coins saved before the new period: a kill there books them again.
    EXPECT_EQ(joined(soak::checkBookingWrites({before, {100u, 6}, after}, before, after)),
              "write 2 of a booking leaves 100 with 6 coins to a start, neither 100 with 4 coins "
              "before it nor 500 "
              "with 6 coins after it\n");
    // The new period stored before the coins with nothing to finish them: they are lost.
    EXPECT_NE(joined(soak::checkBookingWrites({{500u, 4}, after}, before, after)), "");
}
