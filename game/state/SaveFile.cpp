#include "state/SaveFile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Every member under its name, in the file's order; one list serves both ways.
template <class Record, class Visit>
void visitMembers(Record& r, Visit&& visit) {
    visit("Tutorial", r.Tutorial);
    visit("Tutorial2", r.Tutorial2);
    visit("Tutorial3", r.Tutorial3);
    visit("Mastervol", r.Mastervol);
    visit("SEvol", r.SEvol);
    visit("Language", r.Language);
    visit("Pop", r.Pop);
    visit("HighScore", r.HighScore);
    visit("Coin", r.Coin);
    visit("SelectSlot", r.SelectSlot);
    visit("Slot", r.Slot);
    visit("Slotturn", r.Slotturn);
    visit("SlotVol", r.SlotVol);
    visit("Blist", r.Blist);
    visit("Clist", r.Clist);
    visit("Dlist", r.Dlist);
    visit("BGet", r.BGet);
    visit("CGet", r.CGet);
    visit("DGet", r.DGet);
    visit("CardList", r.CardList);
    visit("BItemList", r.BItemList);
    visit("CItemList", r.CItemList);
    visit("DItemList", r.DItemList);
}

// A level as the shortest decimal that reads back to the same float ("-12.5",
// not "-12.5000000000000"), or the exact double where the short form would not.
double shortReal(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    double shortForm = std::strtod(text, nullptr);
    return float(shortForm) == value ? shortForm : double(value);
}

nlohmann::ordered_json toValue(bool v) {
    return v;
}
nlohmann::ordered_json toValue(int v) {
    return v;
}
nlohmann::ordered_json toValue(float v) {
    return shortReal(v);
}
nlohmann::ordered_json toValue(const std::string& v) {
    return v;
}
template <class T, size_t N>
nlohmann::ordered_json toValue(const std::array<T, N>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const T& v : values) out.push_back(toValue(v));
    return out;
}
nlohmann::ordered_json toValue(const std::vector<std::string>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const std::string& v : values) out.push_back(v);
    return out;
}

// Each reader leaves the field as it is (its new-game value) and returns false
// when the JSON value does not fit it.
bool read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool read(const nlohmann::json& j, int& out) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > uint64_t(hi)) return false;
        out = int(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < lo || v > hi) return false;
        out = int(v);
        return true;
    }
    if (j.is_number_float()) {  // "3.0" is still three; "2.5" or 1e30 are not counts
        double v = j.get<double>();
        if (!(v >= lo && v <= hi) || std::trunc(v) != v) return false;
        out = int(v);
        return true;
    }
    return false;
}

bool read(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    out = float(v);
    return true;
}

bool read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

// Entries beyond the file's length keep their new-game values; extra entries are cut.
template <class T, size_t N>
bool readEach(const nlohmann::json& j, std::array<T, N>& out) {
    if (!j.is_array()) return false;
    bool whole = j.size() == N;
    for (size_t i = 0; i < N && i < j.size(); ++i) whole = read(j[i], out[i]) && whole;
    return whole;
}

template <class T, size_t N>
bool read(const nlohmann::json& j, std::array<T, N>& out) {
    return readEach(j, out);
}

// Brought within lo..hi; false when it was not.
template <class T>
bool within(T& value, T lo, T hi) {
    if (value >= lo && value <= hi) return true;
    value = value < lo ? lo : hi;
    return false;
}

// The 99-entry int arrays are all counts of copies: none below 0 (a count of -2
// made an item unusable), none past kMaxCount, so the game can add to them.
bool read(const nlohmann::json& j, std::array<int, 99>& counts) {
    bool whole = readEach(j, counts);
    for (int& count : counts) whole = within(count, 0, kMaxCount) && whole;
    return whole;
}

// What a damaged file may hold that the game must never play: a level past its
// slider's range (above 0 dB is clipped full scale, a risk on headphones), a
// balance or a count below 0, a language the texts do not know.
void bringWithinRange(GameData& d, std::vector<std::string>& mended) {
    auto note = [&](bool fine, const char* name) {
        if (!fine && std::find(mended.begin(), mended.end(), name) == mended.end())
            mended.push_back(name);
    };
    note(within(d.Mastervol, kMasterLowestDb, kHighestDb), "Mastervol");
    note(within(d.SEvol, kEffectsLowestDb, kHighestDb), "SEvol");
    bool levels = true;
    for (size_t p = 1; p <= 6; ++p)
        levels = within(d.SlotVol[p], kPlaceLowestDb, kHighestDb) && levels;
    levels = within(d.SlotVol[7], kStageLowestDb, kHighestDb) && levels;
    levels = within(d.SlotVol[8], kMusicLowestDb, kHighestDb) && levels;
    note(levels, "SlotVol");
    note(within(d.Coin, 0, kMaxCount), "Coin");
    note(within(d.Pop, 0, std::numeric_limits<int>::max()), "Pop");
    note(within(d.HighScore, 0, std::numeric_limits<int>::max()), "HighScore");
    const bool known = d.Language == "Kor" || d.Language == "Eng" || d.Language == "Jpn";
    if (!known) d.Language = "Kor";  // the language of a new game
    note(known, "Language");
}

bool read(const nlohmann::json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    out.clear();
    bool whole = true;
    for (const auto& entry : j) {
        if (entry.is_string())
            out.push_back(entry.get<std::string>());
        else
            whole = false;  // names no item: dropped
    }
    return whole;
}

}  // namespace

nlohmann::ordered_json toJson(const GameData& data) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    visitMembers(data, [&](const char* name, const auto& field) { out[name] = toValue(field); });
    return out;
}

std::string toSaveText(const GameData& data) {
    // A text that is not UTF-8 is mended on the way out; a save never throws.
    return toJson(data).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<ParsedSave> fromJson(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    ParsedSave parsed{newGameRecord(), {}};
    visitMembers(parsed.data, [&](const char* name, auto& field) {
        auto member = value.find(name);
        if (member != value.end() && !read(*member, field)) parsed.mended.push_back(name);
    });
    bringWithinRange(parsed.data, parsed.mended);
    return parsed;
}

std::optional<ParsedSave> parseSaveText(std::string_view text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return fromJson(value);
}
