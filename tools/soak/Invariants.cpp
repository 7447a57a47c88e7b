/*
 * Judges the game's save text, its record in memory, the files beside a save and the coin counter,
 * and words whatever breaks a rule as sentences. checkSave chains the save checks from shape to
 * parsing to the record's sums to the marks, and stops at the first stage that finds something.
 * The marks belong to the caller and carry over from one call to the next, which is how a value
 * that falls between two records is noticed. For the charger, chargerViewOf reduces the save and
 * preferences to one view, and checkBookingWrites compares such views.
 */
#include "Invariants.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "state/Catalogue.h"
#include "state/ItemCode.h"
#include "state/SaveFile.h"

namespace soak {

namespace {

// Bools, Numbers and Texts are arrays whose length is given in the table; TextList is an array of
// texts of any length, its length left at 0.
enum class Kind { Bool, Number, Text, Bools, Numbers, Texts, TextList };
struct Member {
    const char* name;
    Kind kind;
    size_t length = 0;  // the fixed arrays' entries
};
// The file's members in their order, written out here on their own so that the
// check does not lean on the code it checks.
constexpr Member kMembers[] = {
    {"Tutorial", Kind::Bool},      {"Tutorial2", Kind::Bool},     {"Tutorial3", Kind::Bool},
    {"Mastervol", Kind::Number},   {"SEvol", Kind::Number},       {"Language", Kind::Text},
    {"Pop", Kind::Number},         {"HighScore", Kind::Number},   {"Coin", Kind::Number},
    {"SelectSlot", Kind::Number},  {"Slot", Kind::Texts, 9},      {"Slotturn", Kind::Bools, 9},
    {"SlotVol", Kind::Numbers, 9}, {"Blist", Kind::Numbers, 99},  {"Clist", Kind::Numbers, 99},
    {"Dlist", Kind::Numbers, 99},  {"BGet", Kind::Numbers, 99},   {"CGet", Kind::Numbers, 99},
    {"DGet", Kind::Numbers, 99},   {"CardList", Kind::Bools, 99}, {"BItemList", Kind::TextList},
    {"CItemList", Kind::TextList}, {"DItemList", Kind::TextList},
};
// The count is also spelled out in checkSaveShape's message, so a new member means changing both.
static_assert(std::size(kMembers) == 23);

// Takes the type test as a member function pointer, so one loop serves the three entry types. An
// empty array passes.
bool entriesAre(const nlohmann::ordered_json& array,
                bool (nlohmann::ordered_json::*is)() const noexcept) {
    for (const auto& entry : array)
        if (!(entry.*is)()) return false;
    return true;
}

// Returns the end of a sentence that starts with the member's name, or an empty text when the
// value fits. Single values are settled in the switch; the array kinds go on below it.
std::string shapeOf(const Member& m, const nlohmann::ordered_json& value) {
    switch (m.kind) {
        case Kind::Bool: return value.is_boolean() ? "" : "is not true or false";
        case Kind::Number: return value.is_number() ? "" : "is not a number";
        case Kind::Text: return value.is_string() ? "" : "is not a text";
        default: break;
    }
    if (!value.is_array()) return "is not an array";
    // A length of 0 skips this test. A wrong length is reported before the entries are looked at.
    if (m.length && value.size() != m.length)
        return "has " + std::to_string(value.size()) + " entries, not " + std::to_string(m.length);
    using J = nlohmann::ordered_json;
    bool typed = m.kind == Kind::Bools     ? entriesAre(value, &J::is_boolean)
                 : m.kind == Kind::Numbers ? entriesAre(value, &J::is_number)
                                           : entriesAre(value, &J::is_string);
    return typed ? "" : "has an entry of the wrong type";
}

// One kind of pack item: its letter, its numbers, its counts and its table places.
struct Kinds {
    char letter;
    const char* word;
    int count;
    // References into the record under check, so a Kinds must not outlive it.
    const std::array<int, 99>& stock;
    const std::array<int, 99>& obtained;
    // Both ends are included.
    size_t firstSlot, lastSlot;
};

}  // namespace

Findings checkSaveShape(std::string_view text) {
    // Ordered, so that the members' order is the file's.
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(text, nullptr, false);
    // Parsing is told not to throw, so bad text arrives as a discarded value. These two faults
    // return at once because there are no members to look at; those further down are collected
    // together.
    if (file.is_discarded()) return {"the save file is not JSON"};
    if (!file.is_object()) return {"the save file is not a JSON object"};
    Findings found;
    std::vector<std::string> names;
    for (auto it = file.begin(); it != file.end(); ++it) names.push_back(it.key());
    std::vector<std::string> expected;
    for (const Member& m : kMembers) expected.push_back(m.name);
    // Catches a member too many, which the loop over kMembers would not notice.
    if (names.size() != expected.size())
        found.push_back("the save file has " + std::to_string(names.size()) + " members, not 23");
    for (const Member& m : kMembers) {
        auto value = file.find(m.name);
        if (value == file.end()) {
            found.push_back(std::string("the save file has no member ") + m.name);
            continue;
        }
        if (std::string why = shapeOf(m, *value); !why.empty())
            found.push_back(std::string("the save file's ") + m.name + " " + why);
    }
    // Tested only when nothing else was found: a lacking or extra member makes the two lists
    // differ anyway and would be reported twice.
    if (found.empty() && names != expected)
        found.push_back("the save file's members are out of their order");
    return found;
}

Findings checkRecord(const GameData& data) {
    Findings found;
    if (data.Coin < 0) found.push_back("the balance is " + std::to_string(data.Coin) + " coins");
    // Slots 1 to 6 hold figurines, 7 the stage and 8 the music; slot 0 takes no part in the sums.
    // The counts must stay below 99, since item numbers index the arrays directly and start at 1.
    const Kinds kinds[] = {
        {kStage, "stage", kPackCount, data.Blist, data.BGet, 7, 7},
        {kMusic, "music", kPackCount, data.Clist, data.CGet, 8, 8},
        {kFigurine, "figurine", kPackCount * kFigurinesPerPack, data.Dlist, data.DGet, 1, 6},
    };
    for (const Kinds& k : kinds) {
        for (int n = 1; n <= k.count; ++n) {
            const std::string code = itemCode(k.letter, n);
            int onTable = 0;
            // The same item may lie in several slots. A figurine with one copy in stock and
            // standing in slots 2 and 5 needs 3 obtained.
            for (size_t slot = k.firstSlot; slot <= k.lastSlot; ++slot)
                onTable += data.Slot[slot] == code;
            const int stock = k.stock[size_t(n)], obtained = k.obtained[size_t(n)];
            // Comes before the sum because negative counts can still add up: -2 in stock, none on
            // the table and -2 obtained would pass it.
            if (stock < 0 || obtained < 0)
                found.push_back(std::string(k.word) + " " + code + ": a count below zero (" +
                                std::to_string(stock) + " in stock, " + std::to_string(obtained) +
                                " obtained)");
            else if (stock + onTable != obtained)
                found.push_back(std::string(k.word) + " " + code + ": " + std::to_string(stock) +
                                " in stock and " + std::to_string(onTable) + " on the table, but " +
                                std::to_string(obtained) + " obtained");
        }
    }
    return found;
}

// Copies the values, so later changes to the record do not move the marks. Stock and balance are
// left out because they may go down as well as up.
Marks marksOf(const GameData& data) {
    Marks m;
    m.cards = data.CardList;
    m.tutorials = {data.Tutorial, data.Tutorial2, data.Tutorial3};
    m.highScore = data.HighScore;
    m.stages = data.BGet;
    m.musics = data.CGet;
    m.figurines = data.DGet;
    return m;
}

// Entry 0 of the arrays is not compared, as item numbers start at 1.
Findings checkMarks(const GameData& later, Marks& marks, std::string_view where) {
    Findings found;
    const std::string in = " in " + std::string(where);
    for (size_t n = 1; n < later.CardList.size(); ++n)
        if (marks.cards[n] && !later.CardList[n])
            found.push_back("card " + itemCode(kFigurine, int(n)) + " turned back" + in);
    // In the order marksOf stores them, since the two are compared by index.
    const bool tutorials[] = {later.Tutorial, later.Tutorial2, later.Tutorial3};
    const char* names[] = {"Tutorial", "Tutorial2", "Tutorial3"};
    for (size_t i = 0; i < 3; ++i)
        if (marks.tutorials[i] && !tutorials[i])
            found.push_back(std::string(names[i]) + " went from true to false" + in);
    if (later.HighScore < marks.highScore)
        found.push_back("HighScore fell from " + std::to_string(marks.highScore) + " to " +
                        std::to_string(later.HighScore) + in);
    const std::pair<char, const std::array<int, 99>*> obtained[] = {
        {kStage, &later.BGet}, {kMusic, &later.CGet}, {kFigurine, &later.DGet}};
    // Must list the kinds in the same order as obtained above; the loop pairs them by position.
    const std::array<int, 99>* before[] = {&marks.stages, &marks.musics, &marks.figurines};
    for (size_t k = 0; k < 3; ++k)
        for (size_t n = 1; n < 99; ++n)
            if ((*obtained[k].second)[n] < (*before[k])[n])
                found.push_back("copies ever obtained of " + itemCode(obtained[k].first, int(n)) +
                                " fell from " + std::to_string((*before[k])[n]) + " to " +
                                std::to_string((*obtained[k].second)[n]) + in);
    // Nothing fell, so taking over the later record can only raise the compared marks. After a
    // finding the old marks stay, and a bad record never becomes the new measure.
    if (found.empty()) marks = marksOf(later);
    return found;
}

// Placing an item on the table or taking it back leaves this total alone, so its change across a
// gesture is the number of copies gained.
int obtainedTotal(const GameData& data) {
    int total = 0;
    for (size_t n = 1; n < 99; ++n) total += data.BGet[n] + data.CGet[n] + data.DGet[n];
    return total;
}

// When the shape or the parsing fails, neither marks nor record is touched. Once the text has
// parsed, record is filled even if there are findings.
Findings checkSave(std::string_view text, Marks& marks, std::string_view where, GameData* record) {
    Findings found = checkSaveShape(text);
    if (!found.empty()) return found;
    auto parsed = parseSaveText(text);
    if (!parsed) return {"the save file does not read back"};
    found = checkRecord(parsed->data);
    // Skipped for a record that fails on its own, so the marks are not raised to its counts.
    if (found.empty()) found = checkMarks(parsed->data, marks, where);
    if (record) *record = parsed->data;
    return found;
}

namespace {
// A damaged file the game set aside (".invalid", ".unreadable-2" ...) is kept on purpose.
bool setAside(const std::string& suffix) {
    for (const char* why : {".invalid", ".unreadable", ".damaged"}) {
        const std::string mark = why;
        if (suffix.rfind(mark, 0) != 0) continue;
        const std::string rest = suffix.substr(mark.size());
        // Accepts the bare mark or a dash with at least one digit: ".invalid" and ".invalid-2"
        // pass, ".invalid-" and ".invalid2" do not.
        if (rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                             rest.find_first_not_of("0123456789", 1) == std::string::npos))
            return true;
    }
    return false;
}
}  // namespace

// With prefs.json as the path, prefs.json.tmp is a finding and prefs.json.invalid is not. A folder
// that cannot be opened gives no findings.
Findings checkNothingBeside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = file.filename().string();
    Findings found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        if (other != name && other.rfind(name, 0) == 0 && !setAside(other.substr(name.size())))
            found.push_back(other + " lies beside " + path + " after a clean save");
    }
    return found;
}

namespace {

// The whole text must be digits: a sign, a space, trailing characters, an empty text or a number
// beyond 64 bits gives none.
std::optional<uint64_t> unsignedIn(std::string_view text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string viewText(const ChargerView& v) {
    return (v.period ? std::to_string(*v.period) : std::string("no period")) + " with " +
           std::to_string(v.coin) + " coins";
}

}  // namespace

// Without a readable save the balance stays 0, and without readable preferences there is no
// period.
ChargerView chargerViewOf(std::string_view saveText, std::string_view prefsText) {
    ChargerView view;
    if (auto parsed = parseSaveText(saveText)) view.coin = parsed->data.Coin;
    nlohmann::json prefs = nlohmann::json::parse(prefsText, nullptr, false);
    if (!prefs.is_object()) return view;
    if (prefs.contains("LastCoin") && prefs["LastCoin"].is_string())
        view.period = unsignedIn(prefs["LastCoin"].get<std::string>());
    if (prefs.contains("LastCoinBooking") && prefs["LastCoinBooking"].is_string()) {
        const std::string booking = prefs["LastCoinBooking"];
        // Without a first space b is npos too, so start stays empty and the sscanf below never
        // uses a.
        const size_t a = booking.find(' '), b = a == booking.npos ? a : booking.find(' ', a + 1);
        int64_t from = 0, to = 0;
        const auto start =
            b == booking.npos ? std::nullopt : unsignedIn(std::string_view(booking).substr(0, a));
        if (start &&
            std::sscanf(booking.c_str() + a + 1, "%" SCNd64 " %" SCNd64, &from, &to) == 2) {
            view.period = start;
            // With the booking "1000 5 8", a save still at 5 reads as 8, and a save already at 8
            // stays 8. Either way the period is 1000, so the coins count once whichever side of
            // the save's write the game stopped on.
            if (view.coin == from) view.coin = to;
        }
    }
    return view;
}

// Views are compared whole, so a new period with the old balance is a finding, as is the reverse.
// An empty list passes.
Findings checkBookingWrites(const std::vector<ChargerView>& written, const ChargerView& before,
                            const ChargerView& after) {
    Findings found;
    for (size_t i = 0; i < written.size(); ++i)
        if (written[i] != before && written[i] != after)
            found.push_back("write " + std::to_string(i + 1) + " of a booking leaves " +
                            viewText(written[i]) + " to a start, neither " + viewText(before) +
                            " before it nor " + viewText(after) + " after it");
    return found;
}

// Parsing accepts a minus sign, hence the test for below zero; an empty text or trailing
// characters fail as well.
Findings checkCoinDisplay(std::string_view shown, int peakBalance) {
    int value = -1;
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (error != std::errc() || end != shown.data() + shown.size() || value < 0)
        return {"the coin counter shows \"" + std::string(shown) + "\""};
    // With a peak of 1005 the counter may show 1005 but not 1006; with a peak of 40 the limit is
    // still 999.
    if (value > std::max(999, peakBalance))
        return {"the coin counter shows " + std::to_string(value) +
                ", over 999 and over the balance of " + std::to_string(peakBalance)};
    return {};
}

}  // namespace soak
