#pragma once
// Scripted play: one command per line, '#' starts a comment.
//   wait SECONDS | tap PATH | drag PATH VALUE | scroll PATH DY
//   key NAME | shot FILE | dump FILE | clock SECONDS | live SECONDS | quit
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtik {

struct Command {
    enum class Kind { Wait, Tap, Drag, Scroll, Key, Shot, Dump, Clock, Live, Quit };
    Kind kind;
    int line = 0;
    std::string text;   // the path, the file or the key's name
    double number = 0;  // seconds, slider value or scroll distance
};

// A key as the window reports it: SDL's key code and modifiers.
struct KeyStroke {
    int keycode = 0;
    int modifiers = 0;
};
// The keys a script can press, by SDL's names: Escape, AC Back, Tab, Shift+Tab,
// Return, Space, Left, Right, Up, Down, F11, AudioPlay (the media play/pause key).
std::optional<KeyStroke> keyNamed(std::string_view name);

// The whole script, or nullopt with "line N: reason" in `error` for the first
// line that is not a command, so nothing runs from a script with a typo.
std::optional<std::vector<Command>> parseScript(std::string_view script, std::string& error);

}  // namespace plumtik
