#pragma once
// What a table saved as audio is called, in the record's language (Korean for a
// language the game does not have): its title is the stage's name and the
// music's, the game is its artist, and its file is named after both.
#include <string>

#include "state/GameData.h"

inline constexpr const char* kSoundscapeArtist = "Plumtik Table";

// "Rainy Room · Rain Song"; the stage alone when no music plays. The desktop's
// media controls show it too.
std::string soundscapeTitle(const GameData& record);
// The figurines on the table by name, in place order, with commas between.
std::string soundscapeFigurines(const GameData& record);
// "Plumtik Table - Rainy Room · Rain Song": a plain name for a file, without
// separators or a leading dot, whatever the names hold.
std::string soundscapeFileStem(const GameData& record);
