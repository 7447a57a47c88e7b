/*
 * Turns the program's arguments into one Options value or a single error message, and holds the
 * help text. The parser walks the arguments once, left to right, and sends each option to a branch
 * that fills its field through small helper lambdas for flags, values and texts. The first bad
 * argument ends the parse. Rules that span several options wait until the loop is done, so the
 * options may come in any order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "platform/sdl/WindowPlace.h"

namespace plumtik {

namespace {

// The whole text is one number of type T, nothing before or after it.
template <class T>
bool whole(const std::string& text, T& out) {
    // from_chars stops at the first character that cannot belong to the number, so "12a" leaves
    // end one short and is refused. A value too large for T comes back as an error instead of
    // wrapping.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "540x960": both sides from 1 to the largest a window opens with.
bool size(const std::string& text, int& w, int& h) {
    // The split is at the first 'x', so "540x960x2" leaves "960x2" as the height, which whole()
    // refuses. On failure w or h may already be overwritten, so the caller must drop both.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return whole(text.substr(0, x), w) && whole(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= pt::kLargestWindowSide && h <= pt::kLargestWindowSide;
}

}  // namespace

// Nothing ties this text to the branches of parseCommandLine: an option added or a range changed
// there has to be repeated here by hand.
std::string usage() {
    return "usage: plumtik-table [options]\n"
           "  --data-dir DIR      where the save file and preferences live\n"
           "  --cache-dir DIR     the temporary cache folder (screen captures)\n"
           "  --assets DIR        pictures and sounds that replace the generated ones\n"
           "  --headless          no window and no sound device; virtual time\n"
           "  --script FILE       play the commands in FILE ('-' reads standard input)\n"
           "  --seed N            seed the game's random numbers\n"
           "  --size WxH          window or frame size in pixels (default 540x960)\n"
           "  --audio-out FILE    headless: write the mixed sound of the run as WAV\n"
           "  --font FILE         the labels' font (default: Noto Sans CJK)\n"
           "  --renderer NAME     auto, gpu or software (default: PLUMTIK_RENDERER, else auto)\n"
           "  --export FILE       write the saved table's soundscape to FILE (.ogg or .wav) and "
           "exit\n"
           "  --minutes N         how long the export plays (up to 600)\n"
           "  --ad-seconds S      the advert countdown in seconds (default 15)\n"
           "  --no-ad-fill        the advert network has no advert to give\n"
           "  --ad-unit ID        the game's rewarded advert unit\n"
           "  --ad-test-unit ID   the advert network's test unit\n"
           "  --pictures-dir DIR  where the share sheet saves pictures (default: the XDG pictures "
           "folder)\n"
           "  --dev               the developer's controls (the shop's +100 coins button)\n"
           "  --mpris             headless: answer the desktop's media controls on the session bus "
           "too\n"
           "  --music-dir DIR     where the table saved as audio goes (default: the XDG music "
           "folder)\n"
           "  --version           the game's version\n"
           "  --help              this text\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only a name that starts with "--" is split, at its first '=': "--font=a=b" gives the
        // value "a=b", while "-h=1" stays whole and ends as an unknown option.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto flag = [&](bool& field) {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            field = true;
            return true;
        };
        // Without an inline value the next argument is taken as it is, even one that starts with
        // "--", and i moves past it so that the loop does not read it as an option.
        auto take = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // In fields such as script and exportFile an empty string means the option was not given,
        // so an explicit empty value is refused here.
        auto text = [&](std::string& field) {
            if (!take()) return false;
            if (value.empty()) {
                error = name + " needs a value";
                return false;
            }
            field = value;
            return true;
        };
        bool ok = true;
        if (name == "--help" || name == "-h") {
            ok = flag(o.help);
        } else if (name == "--version") {
            ok = flag(o.version);
        } else if (name == "--headless") {
            ok = flag(o.headless);
        } else if (name == "--dev") {
            ok = flag(o.dev);
        } else if (name == "--mpris") {
            ok = flag(o.mpris);
        } else if (name == "--data-dir") {
            ok = text(o.dataDir);
        } else if (name == "--cache-dir") {
            ok = text(o.cacheDir);
        } else if (name == "--assets") {
            ok = text(o.assets);
        } else if (name == "--script") {
            ok = text(o.script);
        } else if (name == "--audio-out") {
            ok = text(o.audioOut);
        } else if (name == "--font") {
            ok = text(o.font);
        } else if (name == "--music-dir") {
            ok = text(o.musicDir);
        } else if (name == "--pictures-dir") {
            ok = text(o.picturesDir);
        } else if (name == "--seed") {
            // Unsigned parsing refuses "-1". The field stays unset until a good value is there, so
            // seed 0 differs from no seed.
            uint64_t seed = 0;
            ok = take();
            if (ok && !whole(value, seed)) {
                error = "--seed needs a whole number, not '" + value + "'";
                ok = false;
            }
            if (ok) o.seed = seed;
        } else if (name == "--renderer") {
            ok = take();
            if (ok) o.renderer = pt::rendererChoiceNamed(value);
            if (ok && !o.renderer) {
                error = "--renderer needs auto, gpu or software, not '" + value + "'";
                ok = false;
            }
        } else if (name == "--export") {
            ok = text(o.exportFile);
        } else if (name == "--minutes") {
            ok = take();
            char* end = nullptr;
            // strtod leaves end at the first character it could not use, so "5min" fails on the
            // 'm'. The range is tested as "not inside" so that NaN, which compares false, fails
            // too. Zero must stay refused, as the check after the loop reads it as --minutes not
            // given.
            if (ok) o.exportMinutes = std::strtod(value.c_str(), &end);
            if (ok && (value.empty() || *end != '\0' ||
                       !(o.exportMinutes > 0 && o.exportMinutes <= 600))) {
                error =
                    "--minutes needs a number of minutes from above 0 to 600, not '" + value + "'";
                ok = false;
            }
        } else if (name == "--ad-seconds") {
            double seconds = 0;
            ok = take();
            if (ok && !(whole(value, seconds) && seconds >= 0.1 && seconds <= 600)) {
                error = "--ad-seconds needs seconds from 0.1 to 600, not '" + value + "'";
                ok = false;
            }
            if (ok) o.adverts.countdownSeconds = seconds;
        } else if (name == "--no-ad-fill") {
            bool noFill = false;
            ok = flag(noFill);
            o.adverts.fill = !noFill;
        } else if (name == "--ad-unit") {
            ok = text(o.adverts.units.rewarded);
        } else if (name == "--ad-test-unit") {
            ok = text(o.adverts.units.testRewarded);
        } else if (name == "--size") {
            ok = take();
            if (ok && !size(value, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not '" + value + "'";
                ok = false;
            }
            // Records that a size was asked for even when it equals the default 540x960, which
            // width and height alone could not show.
            o.sizeGiven = ok;
        } else {
            error = "unknown option " + name;
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // Each side asks whether its option is absent, so they differ when exactly one was given:
    // --export alone makes it false != true.
    if (o.exportFile.empty() != (o.exportMinutes == 0)) {
        error = "--export and --minutes go together";
        return std::nullopt;
    }
    if (!o.exportFile.empty() && (!o.script.empty() || !o.audioOut.empty())) {
        error = "--export plays by itself: no --script or --audio-out with it";
        return std::nullopt;
    }
    if (!o.audioOut.empty() && !o.headless) {
        error = "--audio-out needs --headless (a window plays through the sound device)";
        return std::nullopt;
    }
    return o;
}

}  // namespace plumtik
