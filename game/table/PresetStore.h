#pragma once
// The edit mode's three presets: a table (stage, music, six figurines, their turns
// and the eight place levels) kept in presets.json in the data folder, apart
// from the saved record, whose format stays as it is.
#include <array>
#include <optional>
#include <string>

#include "state/GameData.h"

struct Preset {
    std::array<std::string, 9> Slot{};  // as the record's: 1-6 figurines, 7 stage, 8 music
    std::array<bool, 9> Slotturn{};
    std::array<float, 9> SlotVol{};
};

using PresetSlots = std::array<std::optional<Preset>, 3>;

// The presets' file in the data folder (none without a data folder).
std::string presetsPath(const std::string& dataFolder);

// Missing: three empty presets. Damaged (not JSON, or a preset of the wrong
// shape): moved aside as a damaged save is, with one log line, and empty presets.
PresetSlots loadPresets(const std::string& path);
// Atomically; false (logged) when the file cannot be written.
bool savePresets(const std::string& path, const PresetSlots& presets);

// The table as the record holds it now.
Preset presetOf(const GameData& data);

// Puts the preset's table on the record's table by the edit mode's stock rules:
// everything standing there goes back into stock, then each item of the preset
// leaves the stock when a copy is there. What is missing leaves its place empty
// (no figurine, no music, the basic stage), so nothing is ever created or lost.
// Returns how many of the preset's items were missing.
int restorePreset(GameData& data, const Preset& preset);
