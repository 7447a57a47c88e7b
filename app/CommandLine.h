#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/OfflineAdNetwork.h"
#include "platform/sdl/RendererChoice.h"

namespace plumtik {

struct Options {
    std::string dataDir, cacheDir;  // empty: the per-user folders
    std::string assets;             // the override folder, searched before the generated assets
    std::string script;             // "-" reads standard input
    std::string audioOut;           // headless only
    std::string font;               // empty: Noto Sans CJK through fontconfig
    std::string exportFile;         // --export: render the table into this file and exit
    double exportMinutes = 0;
    std::string
        executable;  // the game's own program, for work in a process of its own; empty: this one
    std::string musicDir;  // where the table saved as audio goes; empty: the XDG music folder
    std::string
        picturesDir;  // where the share sheet saves pictures; empty: the XDG pictures folder
    std::optional<uint64_t> seed;
    std::optional<pt::RendererChoice> renderer;  // unset: PLUMTIK_RENDERER, else auto
    pt::OfflineAdSettings adverts;  // the offline advert network: units, countdown, fill
    int width = 540, height = 960;
    bool sizeGiven = false;  // else a window takes the size it had when it last closed
    bool headless = false;
    bool dev = false;    // the developer's controls in the scene
    bool mpris = false;  // headless runs answer the desktop's media controls only when asked
    bool help = false;
    bool version = false;
};

// Parses argv without the program name; on a bad option returns nullopt and
// says which option and why in `error`.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace plumtik
