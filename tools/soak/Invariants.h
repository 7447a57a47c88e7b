#pragma once
// What the soak holds the game to. Each check returns its findings as sentences
// for a person; none means it held.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameData.h"

namespace soak {

using Findings = std::vector<std::string>;

// The save file's text: JSON, one object with exactly the record's 23 members in
// their order, each of its type, the fixed arrays at 9 or 99 entries.
Findings checkSaveShape(std::string_view text);

// One record on its own: for every pack item, the copies in stock and on the table
// add up to the copies obtained; no count and no balance below zero.
Findings checkRecord(const GameData& data);

// What may only move one way: a turned card, a finished tutorial step, the high
// score and the copies ever obtained.
struct Marks {
    std::array<bool, 99> cards{};
    std::array<bool, 3> tutorials{};
    int highScore = 0;
    std::array<int, 99> stages{}, musics{}, figurines{};
};
Marks marksOf(const GameData& data);
// Compares a later record with the marks so far, then raises the marks to it.
// `where` says which record it is ("the save file", "the record in memory").
Findings checkMarks(const GameData& later, Marks& marks, std::string_view where);

// Copies ever obtained of every pack item together: a purchase adds one.
int obtainedTotal(const GameData& data);

// A version of the save file: its shape, then the record it holds on its own and
// against the marks (raised to it). `where` names the version; `record`, when
// given, receives the record read.
Findings checkSave(std::string_view text, Marks& marks, std::string_view where,
                   GameData* record = nullptr);

// Once a file has been saved whole, nothing of an earlier save lies beside it
// (no file whose name begins with its name, but the damaged files the game set aside).
Findings checkNothingBeside(const std::string& path);

// The coin counter shows a whole number of at most 999 coins. A count-up may end on
// a balance past 999 until the next coin display refresh brings both back to 999,
// so the counter may show up to `peakBalance`, the most the balance has held lately.
Findings checkCoinDisplay(std::string_view shown, int peakBalance);

// The charger as a start finds it in the two files: the period start and the
// balance. A booking left in the preferences ("LastCoinBooking": start, balance
// from, balance to) gives the period start, and its balance when the save still
// holds the one it booked from; else "LastCoin" and the save's balance.
struct ChargerView {
    std::optional<uint64_t> period;
    int64_t coin = 0;
    bool operator==(const ChargerView&) const = default;
};
ChargerView chargerViewOf(std::string_view saveText, std::string_view prefsText);

// A booking of the charger is two files: every pair of them that a kill could
// leave behind while it books (`written`, one per write) must read as before the
// booking or after it, so that a start books its coins once, never twice or not at all.
Findings checkBookingWrites(const std::vector<ChargerView>& written, const ChargerView& before,
                            const ChargerView& after);

}  // namespace soak
