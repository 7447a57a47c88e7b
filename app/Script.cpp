/*
 * Parses a play script into a list of commands without running any of them. parseScript cuts the
 * text into lines, strips comments and blanks, and hands what is left to parseLine, which looks
 * the first word up in the kCommands table and reads the arguments in the form the row names.
 * Checks that need no running game, such as key names and the limits on times, are made here, so a
 * bad line is found before the first command acts.
 */
#include "app/Script.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Clock.h"

namespace plumtik {

namespace {

// The frames of a longer wait would not count in a long: it would silently be no wait.
constexpr double kLongestWaitSeconds = 1e10;

// '\r' is among the blanks so that a script with Windows line ends parses the same.
std::string_view trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::optional<double> number(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", which the finite test refuses; text left after the
    // number, as in "3s", is refused too.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// One row of the command table: args chooses the case in parseLine that reads the rest of the
// line, and usage is quoted when that reading fails.
struct Syntax {
    std::string_view name;
    Command::Kind kind;
    enum { None, Text, Number, TextNumber } args;
    const char* usage;
};

constexpr Syntax kCommands[] = {
    {"wait", Command::Kind::Wait, Syntax::Number, "wait SECONDS"},
    {"tap", Command::Kind::Tap, Syntax::Text, "tap PATH"},
    {"drag", Command::Kind::Drag, Syntax::TextNumber, "drag PATH VALUE"},
    {"scroll", Command::Kind::Scroll, Syntax::TextNumber, "scroll PATH DY"},
    {"key", Command::Kind::Key, Syntax::Text, "key NAME"},
    {"shot", Command::Kind::Shot, Syntax::Text, "shot FILE"},
    {"dump", Command::Kind::Dump, Syntax::Text, "dump FILE"},
    {"clock", Command::Kind::Clock, Syntax::Number, "clock SECONDS"},
    {"live", Command::Kind::Live, Syntax::Number, "live SECONDS"},
    {"quit", Command::Kind::Quit, Syntax::None, "quit"},
};

// Paths and file names may hold spaces: a text argument is the rest of the
// line, or all of it before the trailing number.
std::optional<std::string> parseLine(std::string_view line, Command& out) {
    // The result is the reason for a failure, so an empty one means success, with out filled in.
    // The line must come already trimmed and not empty.
    size_t space = line.find_first_of(" \t");
    std::string_view name = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : trim(line.substr(space));
    for (const Syntax& s : kCommands) {
        if (s.name != name) continue;
        out.kind = s.kind;
        std::string wrong = std::string("expected ") + s.usage;
        switch (s.args) {
            case Syntax::None:
                if (!rest.empty()) return wrong;
                return std::nullopt;
            case Syntax::Text:
                if (rest.empty()) return wrong;
                if (s.kind == Command::Kind::Key && !keyNamed(rest))
                    return "no key named '" + std::string(rest) + "'";
                out.text = rest;
                return std::nullopt;
            case Syntax::Number: {
                auto v = number(rest);
                if (!v) return wrong;
                if ((s.kind == Command::Kind::Wait || s.kind == Command::Kind::Live) &&
                    !(*v >= 0 && *v <= kLongestWaitSeconds))
                    return "wait needs 0 to " + std::to_string(int64_t(kLongestWaitSeconds)) +
                           " seconds";
                if (s.kind == Command::Kind::Clock && std::fabs(*v) > pt::Clock::kMaxShiftSeconds)
                    return "clock moves at most " +
                           std::to_string(int64_t(pt::Clock::kMaxShiftSeconds)) +
                           " seconds either way";
                out.number = *v;
                return std::nullopt;
            }
            case Syntax::TextNumber: {
                // The last blank divides path and number: "drag Menu/Sound Slider 0.5" gives the
                // text "Menu/Sound Slider" and 0.5. A path alone fails, either for want of a blank
                // or because its last word is not a number.
                size_t cut = rest.find_last_of(" \t");
                if (cut == std::string_view::npos) return wrong;
                auto v = number(rest.substr(cut + 1));
                if (!v) return wrong;
                out.text = trim(rest.substr(0, cut));
                out.number = *v;
                return std::nullopt;
            }
        }
    }
    return "unknown command '" + std::string(name) + "'";
}

struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
};

constexpr NamedKey kKeys[] = {
    {"Escape", {SDLK_ESCAPE, KMOD_NONE}}, {"AC Back", {SDLK_AC_BACK, KMOD_NONE}},
    {"Tab", {SDLK_TAB, KMOD_NONE}},       {"Shift+Tab", {SDLK_TAB, KMOD_LSHIFT}},
    {"Return", {SDLK_RETURN, KMOD_NONE}}, {"Space", {SDLK_SPACE, KMOD_NONE}},
    {"Left", {SDLK_LEFT, KMOD_NONE}},     {"Right", {SDLK_RIGHT, KMOD_NONE}},
    {"Up", {SDLK_UP, KMOD_NONE}},         {"Down", {SDLK_DOWN, KMOD_NONE}},
    {"F11", {SDLK_F11, KMOD_NONE}},       {"AudioPlay", {SDLK_AUDIOPLAY, KMOD_NONE}},
};

}  // namespace

std::optional<KeyStroke> keyNamed(std::string_view name) {
    for (const NamedKey& k : kKeys)
        if (k.name == name) return k.stroke;
    return std::nullopt;
}

std::optional<std::vector<Command>> parseScript(std::string_view script, std::string& error) {
    std::vector<Command> commands;
    int lineNo = 0;
    for (size_t at = 0; at < script.size();) {
        // find gives npos on a last line without a newline; min turns that into the end of the
        // text, and at then passes the size and ends the loop. Blank and comment lines are counted
        // too, so the numbers in errors match those in an editor.
        size_t end = std::min(script.find('\n', at), script.size());
        std::string_view line = script.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        // A '#' cuts the line wherever it stands, so a path or file name cannot contain one.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        Command c{Command::Kind::Quit, lineNo, {}, 0};
        if (auto why = parseLine(line, c)) {
            error = "line " + std::to_string(lineNo) + ": " + *why;
            return std::nullopt;
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace plumtik
