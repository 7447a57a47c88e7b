#pragma once
// Scripted play: one command per line, '#' starts a comment.
//   wait SECONDS | tap PATH | drag PATH VALUE | scroll PATH DY
//   shot FILE | dump FILE | clock SECONDS | quit
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtik {

struct Command {
    enum class Kind { Wait, Tap, Drag, Scroll, Shot, Dump, Clock, Quit };
    Kind kind;
    int line = 0;
    std::string text;   // the path or the file
    double number = 0;  // seconds, slider value or scroll distance
};

// The whole script, or nullopt with "line N: reason" in `error` for the first
// line that is not a command, so nothing runs from a script with a typo.
std::optional<std::vector<Command>> parseScript(std::string_view script, std::string& error);

}  // namespace plumtik
