/*
 * Builds readable names for a record from the item codes in its slots. Empty names are left out
 * together with their separators, and the file name is the artist and the title, cleaned as the
 * last step.
 */
#include "table/SoundscapeTitle.h"

#include "text/Language.h"
#include "text/TextTables.h"

namespace {

constexpr int kStageSlot = 7, kMusicSlot = 8;

// An unknown language falls back to "Kor" before the lookup.
std::string nameOf(const std::string& code, const std::string& lang) {
    const std::string_view name = text::itemName(code, text::languageOf(lang) ? lang : "Kor");
    return std::string(name);
}

}  // namespace

std::string soundscapeTitle(const GameData& record) {
    const std::string stage = nameOf(record.Slot[kStageSlot], record.Language);
    const std::string music = nameOf(record.Slot[kMusicSlot], record.Language);
    if (music.empty()) return stage;
    return stage.empty() ? music : stage + " · " + music;
}

std::string soundscapeFigurines(const GameData& record) {
    std::string names;
    for (int place = 1; place <= 6; ++place) {
        const std::string name = nameOf(record.Slot[size_t(place)], record.Language);
        if (!name.empty()) names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// Each bad character becomes one space. The unsigned cast matters: bytes of Korean or Japanese
// names are 0x80 or more and, as negative chars, would pass for control characters.
std::string soundscapeFileStem(const GameData& record) {
    std::string stem = kSoundscapeArtist;
    const std::string title = soundscapeTitle(record);
    if (!title.empty()) stem += " - " + title;
    // Names come from the game's tables, but a file name must hold no separator or control
    // character.
    for (char& c : stem)
        if (c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 0x20)) c = ' ';
    return stem;
}
