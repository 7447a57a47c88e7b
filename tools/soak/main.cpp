// plumtik-soak: the game played for hours by a restless random player, killed
// and started again, its clock moved, against what it promises to keep.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <filesystem>
#include <iostream>
#include <string>

#include "Soak.h"

namespace {

constexpr const char* kUsage =
    "usage: plumtik-soak [--seed N] [--hours H] [--work DIR] [--damaged]\n"
    "  --seed N    the run to play (default: a new one, printed); the same seed and hours play it "
    "again\n"
    "  --hours H   virtual hours, played and away, 0.01 to 10000 (default 3)\n"
    "  --work DIR  the folder to play in, kept afterwards (default: a temporary one, removed after "
    "a pass)\n"
    "  --damaged   a life in three starts on damaged files: out-of-range values, a long stock "
    "list, FIFOs,\n"
    "              links and folders in the data files' places, a link planted at the save's "
    "name\n";

// Builds a path next to the running program, so the tool finds its neighbours whatever the current
// directory is.
std::string besideExecutable(const std::string& name) {
    char path[PATH_MAX];
    // readlink adds no terminator, so the string below is built from the returned length. When the
    // link can't be read, the relative fallback makes the folder the current directory.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::filesystem::path self =
        n > 0 ? std::filesystem::path(std::string(path, size_t(n))) : "./plumtik-soak";
    return (self.parent_path() / name).string();
}

// Accepts a number only when it fills the whole argument: 12 passes, while 12x, an empty string or
// a leading space fails.
template <class T>
bool parse(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    // The remainder keeps a default seed below 1,000,000,000, short enough to retype with --seed.
    options.seed =
        uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) % 1'000'000'000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = hasValue;
        if (arg == "--seed" && hasValue) {
            ok = parse(argv[++i], options.seed);
        } else if (arg == "--hours" && hasValue) {
            // Both comparisons must hold, so a parsed NaN is refused along with values out of
            // range.
            ok = parse(argv[++i], options.hours) && options.hours >= 0.01 && options.hours <= 10000;
        } else if (arg == "--work" && hasValue) {
            options.work = argv[++i];
        } else if (arg == "--damaged") {
            options.damaged = true;
            // This flag takes no value, so it is also valid as the last argument, where hasValue
            // is false.
            ok = true;
        } else if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            ok = false;
        }
        // A bad option ends with 2, which keeps it apart from the 1 of a broken invariant.
        if (!ok) {
            std::cerr << "plumtik-soak: bad option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    options.assets = besideExecutable("assets");
    options.game = besideExecutable("plumtik-table");
    // Printed and flushed before the run starts, so the seed is known even if the run is cut
    // short.
    std::cout << "soak: seed " << options.seed << ", " << options.hours << " virtual hours"
              << std::endl;
    soak::SoakFigures figures;
    const int result = soak::runSoak(options, figures, std::cout, std::cerr);
    if (result == 0) std::cout << soak::describe(options, figures) << "\n";
    return result;
}
