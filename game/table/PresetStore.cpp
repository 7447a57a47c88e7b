/*
 * Reads and writes the presets file, and swaps a preset with the table in the record while keeping
 * the stock counts balanced. Loading checks only the shape of each preset and limits its levels;
 * whether a code suits its position and is in stock is decided later, in restorePreset. The
 * functions keep no state of their own, so the caller holds the loaded slots and passes them back
 * to save.
 */
#include "table/PresetStore.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "table/Stock.h"

namespace {

constexpr size_t kStage = 7, kMusic = 8;
constexpr float kLowestDb = -80, kHighestDb = 0;

// What a position holds when it holds nothing.
const char* emptyAt(size_t position) {
    return position == kStage ? "B00" : position == kMusic ? "C99" : "D00";
}

// The kind a position takes: a figurine code at the stage's position is a damaged preset.
bool fits(const std::string& code, size_t position) {
    const char kind = position == kStage ? 'B' : position == kMusic ? 'C' : 'D';
    return !code.empty() && code[0] == kind;
}

// A code without a stock list or a valid index counts as not in stock, so an unknown code in a
// preset ends up as missing.
bool inStock(GameData& data, const std::string& code) {
    auto stock = stockOf(data, code);
    auto n = stockIndex(code);
    return stock && n && (*stock->counts)[size_t(*n)] > 0;
}

std::optional<Preset> presetFrom(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto& slot = j.value("Slot", nlohmann::json());
    const auto& turn = j.value("Slotturn", nlohmann::json());
    const auto& vol = j.value("SlotVol", nlohmann::json());
    // A key that is absent comes back as null and fails the array test. All nine entries must have
    // the right type, including entry 0, which restorePreset does not use.
    if (!slot.is_array() || !turn.is_array() || !vol.is_array() || slot.size() != 9 ||
        turn.size() != 9 || vol.size() != 9)
        return std::nullopt;
    Preset p;
    for (size_t i = 0; i < 9; ++i) {
        if (!slot[i].is_string() || !turn[i].is_boolean() || !vol[i].is_number())
            return std::nullopt;
        p.Slot[i] = slot[i].get<std::string>();
        p.Slotturn[i] = turn[i].get<bool>();
        const float v = vol[i].get<float>();
        // A level of 12 becomes 0 and one of -200 becomes -80; a value that is not finite becomes
        // 0.
        p.SlotVol[i] = std::isfinite(v) ? std::clamp(v, kLowestDb, kHighestDb) : 0.0f;
    }
    return p;
}

}  // namespace

std::string presetsPath(const std::string& dataFolder) {
    // Beside the preferences; without a data folder (some tests) the presets live in memory.
    return dataFolder.empty() ? std::string() : dataFolder + "/presets.json";
}

PresetSlots loadPresets(const std::string& path) {
    PresetSlots presets;
    const pt::FileRead read = pt::readRegularFile(path, pt::kMaxDataFileBytes);
    if (read.missing) return presets;
    // Parsing is told not to throw: bad text gives a discarded value, which fails the object test
    // below just as the null for an unreadable file does.
    nlohmann::json j =
        read.bytes ? nlohmann::json::parse(*read.bytes, nullptr, false) : nlohmann::json();
    bool whole = j.is_object() && j.contains("presets") && j["presets"].is_array() &&
                 j["presets"].size() == 3;
    // A null entry is an empty preset and is fine. One bad preset ends the loop and rejects the
    // whole file, so the good ones are dropped from memory too.
    for (size_t i = 0; whole && i < 3; ++i) {
        if (j["presets"][i].is_null()) continue;
        presets[i] = presetFrom(j["presets"][i]);
        whole = presets[i].has_value();
    }
    if (whole) return presets;
    const std::string aside = pt::moveAside(path, "damaged");
    pt::log("damaged presets file" +
            (read.problem.empty() ? std::string() : " (" + read.problem + ")") +
            (aside.empty() ? std::string() : ", kept as " + aside) + "; presets start empty");
    return {};
}

bool savePresets(const std::string& path, const PresetSlots& presets) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : presets) {
        if (!p) {
            // An empty preset is written as null rather than skipped, which keeps the others at
            // their index and the list at the three entries loadPresets demands.
            list.push_back(nullptr);
            continue;
        }
        list.push_back({{"Slot", p->Slot}, {"Slotturn", p->Slotturn}, {"SlotVol", p->SlotVol}});
    }
    return pt::writeFileAtomic(path, nlohmann::json{{"presets", list}}.dump());
}

Preset presetOf(const GameData& data) {
    return {data.Slot, data.Slotturn, data.SlotVol};
}

int restorePreset(GameData& data, const Preset& preset) {
    // The whole table is cleared before anything is taken, so an item can change places: if the
    // only D05 stands at place 1 and the preset wants it at place 3, it is back in stock by then.
    // The stage is returned even when it is B00, because B00 is a stocked item, unlike D00 and
    // C99.
    for (size_t position = 1; position <= kMusic; ++position) {
        const std::string& standing = data.Slot[position];
        if (standing != emptyAt(position) || position == kStage) returnToStock(data, standing);
        data.Slot[position] = emptyAt(position);
    }
    int missing = 0;
    for (size_t position = 1; position <= kMusic; ++position) {
        const std::string& wanted = preset.Slot[position];
        // Stock is tested again for each position, after earlier ones have taken theirs. A preset
        // with D05 twice and one copy in stock fills the first place and counts the second as
        // missing.
        if (fits(wanted, position) && inStock(data, wanted)) {
            takeOut(data, wanted);
            data.Slot[position] = wanted;
        } else if (wanted != emptyAt(position)) {
            ++missing;
        }
    }
    // The basic stage stands in for a missing one, leaving the stock when a copy is there.
    if (data.Slot[kStage] == "B00" && preset.Slot[kStage] != "B00") takeOut(data, "B00");
    // Turns and levels are copied even for positions left empty.
    for (size_t n = 1; n <= 6; ++n) data.Slotturn[n] = preset.Slotturn[n];
    for (size_t position = 1; position <= kMusic; ++position)
        data.SlotVol[position] = preset.SlotVol[position];
    return missing;
}
