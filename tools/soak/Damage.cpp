#include "Damage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Storage.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

void clear(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

// What cannot be read as a file, or would never end.
void makeFifo(const std::string& path) {
    clear(path);
    ::mkfifo(path.c_str(), 0644);
}
void linkToZero(const std::string& path) {
    clear(path);
    std::error_code ec;
    fs::create_symlink("/dev/zero", path, ec);
}
void makeFolder(const std::string& path) {
    clear(path);
    std::error_code ec;
    fs::create_directories(path + "/inside", ec);
}

// The save as it is, its members in their order; none when there is no readable one.
std::optional<nlohmann::ordered_json> saveJson(const std::string& save) {
    auto text = pt::readRegularFile(save, pt::kMaxDataFileBytes).bytes;
    auto j = nlohmann::ordered_json::parse(text.value_or(""), nullptr, false);
    if (!j.is_object() || !j.contains("Dlist") || !j.contains("DGet") || !j.contains("DItemList"))
        return std::nullopt;
    return j;
}

const Damage kNothing{"nothing (no save to damage yet)", false, false};

// Values that read but are out of range: levels above 0 dB and below their
// sliders, a balance far below zero, a language of no text, and an item never
// obtained counted -2 in stock and obtained (the marks stay as they were).
Damage outOfRange(const DamagePaths& p) {
    auto save = saveJson(p.save);
    if (!save) return kNothing;
    nlohmann::ordered_json& j = *save;
    j["Mastervol"] = 6.0;
    j["SEvol"] = -75.0;
    j["SlotVol"] = {0.0, 3.0, 3.0, -50.0, 3.0, 3.0, 3.0, 12.0, -70.0};
    j["Coin"] = -2147483648LL;
    j["Language"] = "Fra";
    j["Pop"] = -5;
    for (size_t n = 72; n >= 1; --n) {
        if (j["DGet"][n] != 0 || j["Dlist"][n] != 0) continue;
        j["Dlist"][n] = j["DGet"][n] = -2;
        break;
    }
    pt::writeFileAtomic(p.save, j.dump());
    return {"the save's levels, balance, language and a count out of range", false, false};
}

// A stock list of a hundred thousand entries: duplicates, codes with trailing
// characters, of another kind, empty ones.
Damage longList(const DamagePaths& p) {
    auto save = saveJson(p.save);
    if (!save) return kNothing;
    nlohmann::ordered_json& j = *save;
    nlohmann::ordered_json& list = j["DItemList"];
    const char* junk[] = {"D01", "D01junk", "", "B03", "D07", "D7", "D99"};
    for (int i = 0; i < 100000; ++i) list.push_back(junk[i % 7]);
    pt::writeFileAtomic(p.save, j.dump());
    return {"a stock list of 100 000 entries", false, false};
}

Damage plantedLink(const DamagePaths& p) {
    auto bytes = pt::readRegularFile(p.save, pt::kMaxDataFileBytes).bytes;
    if (!bytes) return {"nothing (no save to plant a link at)", false, false};
    pt::writeFileAtomic(p.victim, *bytes);
    clear(p.save);
    std::error_code ec;
    fs::create_symlink(p.victim, p.save, ec);
    return {"a link planted at the save's name, to a file of another's", false, true};
}

Damage truncated(const DamagePaths& p) {
    auto bytes = pt::readRegularFile(p.save, pt::kMaxDataFileBytes).bytes.value_or("{\"Coin\":");
    pt::writeFileAtomic(p.save, bytes.substr(0, bytes.size() / 2));
    return {"the save cut in half", true, false};
}

Damage presetsJunk(const DamagePaths& p) {
    nlohmann::json slot = {"", "D01junk", "D02x", "C05", "D00", "D00", "D00", "B01 ", "C01junk"};
    nlohmann::json preset = {{"Slot", slot},
                             {"Slotturn", std::vector<bool>(9, false)},
                             {"SlotVol", {0.0, 6.0, -90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}}};
    pt::writeFileAtomic(p.data + "/presets.json",
                        nlohmann::json{{"presets", {preset, preset, nullptr}}}.dump());
    return {"presets of codes with trailing characters and levels out of range", false, false};
}

struct Thing {
    const char* made;
    void (*make)(const std::string&);
};
// The same three things, each in the place of each data file (nullptr: the save).
constexpr Thing kThings[] = {
    {"a FIFO", makeFifo},
    {"a link to /dev/zero", linkToZero},
    {"a folder", makeFolder},
};
constexpr const char* kFiles[] = {nullptr, "prefs.json", "presets.json", "window.json"};
constexpr int kSpecial = 5;

}  // namespace

int damageCases() {
    return kSpecial + int(std::size(kThings) * std::size(kFiles));
}

Damage damageFiles(int which, const DamagePaths& p) {
    switch (which) {
        case 0: return outOfRange(p);
        case 1: return longList(p);
        case 2: return plantedLink(p);
        case 3: return truncated(p);
        case 4: return presetsJunk(p);
        default: break;
    }
    const int i = which - kSpecial;
    const Thing& thing = kThings[size_t(i) % std::size(kThings)];
    const char* file = kFiles[size_t(i) / std::size(kThings)];
    thing.make(file ? p.data + "/" + file : p.save);
    return {std::string(file ? file : "the save") + " made " + thing.made, file == nullptr, false};
}

}  // namespace soak
