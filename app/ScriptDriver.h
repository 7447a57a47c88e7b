#pragma once
// Plays a parsed script through a session: taps, drags and scrolls go through
// the same pointer input as the player's, so a blocking layer takes them.
#include <iosfwd>
#include <string_view>
#include <vector>

#include "app/Script.h"

namespace plumtik {

class Session;

// Runs the commands in order. A failing command writes "line N: reason" to
// `err` and stops the run: the result is 1. Otherwise 0 (the script ran out, or
// the game or the script quit). Where a gesture went elsewhere (a layer in
// front took it) a note goes to `err` and the run goes on.
int runScript(Session& session, const std::vector<Command>& commands, std::ostream& err);
// The same from the script's text; a line that is not a command fails the run before anything
// plays.
int runScript(Session& session, std::string_view script, std::ostream& err);

}  // namespace plumtik
