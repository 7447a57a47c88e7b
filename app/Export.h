#pragma once
// plumtik-table --export FILE --minutes N: the table that the save file holds,
// played headless and offline through the game's own sound, written as Ogg
// Vorbis (or WAV, by the file's extension), with a fade at both ends.
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "app/Session.h"

namespace plumtik {

// 0 when the file is written; 1, with one line on `err` and no file left
// behind, when it cannot be. The player's data folder is only read: the game
// plays on a copy of the save file and preferences.
int exportSoundscape(const Options& options, const std::string& generatedAssets,
                     const SceneBuilder& build, std::ostream& err);

}  // namespace plumtik
