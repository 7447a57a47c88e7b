#pragma once
// The save file's form of the record: one compact JSON object, the members in
// declaration order under their own names.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameData.h"

nlohmann::ordered_json toJson(const GameData& data);
// The file's text: compact, UTF-8.
std::string toSaveText(const GameData& data);

struct ParsedSave {
    GameData data;
    // Members that were mistyped or had the wrong length and were mended
    // ("Coin", "Blist", ...); missing members are not listed, they are normal.
    std::vector<std::string> mended;
};

// Reads a record from a JSON value. Missing or mistyped members take the new-game
// values, fixed arrays come back at their sizes, list entries that are not texts
// are dropped. None when the value is not an object at all.
std::optional<ParsedSave> fromJson(const nlohmann::json& value);
// The same from the file's text; none when the text is not JSON.
std::optional<ParsedSave> parseSaveText(std::string_view text);
