// plumtik-table: the game in a window, or headless for scripted play.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Export.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "game/scene/GameScene.h"

namespace {

// The generated pictures and sounds: "assets" beside the executable in the
// build folder; installed, where `make install` put them (PREFIX/share/plumtik-table/assets
// from PREFIX/bin).
std::string generatedAssets() {
    // SDL allocates this string and the caller frees it; it may be null, which SDL_free accepts. A
    // non-null path ends in a separator, so "assets" can be appended to it directly.
    char* base = SDL_GetBasePath();
    const std::string dir = base ? base : "./";
    SDL_free(base);
    namespace fs = std::filesystem;
    // Chooses the overloads of is_directory that don't throw: a path that can't be examined counts
    // as no directory.
    std::error_code ignored;
    const fs::path installed = fs::path(dir) / PLUMTIK_ASSETS_FROM_BIN;
    // The folder beside the executable wins when both exist, and its path is also the answer when
    // neither does.
    if (!fs::is_directory(dir + "assets", ignored) && fs::is_directory(installed, ignored))
        return installed.lexically_normal().string();
    return dir + "assets";
}

// "-" reads standard input to its end. False means the file couldn't be opened; an empty one gives
// an empty text and true.
bool readScript(const std::string& name, std::string& text) {
    std::ostringstream all;
    if (name == "-") {
        all << std::cin.rdbuf();
    } else {
        std::ifstream file(name, std::ios::binary);
        if (!file) return false;
        all << file.rdbuf();
    }
    text = all.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options =
        plumtik::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "plumtik-table: " << error << "\n" << plumtik::usage();
        return 2;
    }
    // With both flags set, the version wins over the help.
    if (options->version) {
        std::cout << "plumtik-table " PLUMTIK_VERSION "\n";
        return 0;
    }
    if (options->help) {
        std::cout << plumtik::usage();
        return 0;
    }
    // An export ends the program here, so a script given along with it is not read.
    if (!options->exportFile.empty())
        return plumtik::exportSoundscape(*options, generatedAssets(), buildGameScene, std::cerr);
    std::vector<plumtik::Command> commands;
    // The script is read and parsed in full before the session exists, so a bad one ends the
    // program without starting the game: 2 if unreadable, 1 if it doesn't parse.
    if (!options->script.empty()) {
        std::string text;
        if (!readScript(options->script, text)) {
            std::cerr << "plumtik-table: cannot read the script " << options->script << "\n";
            return 2;
        }
        auto parsed = plumtik::parseScript(text, error);
        if (!parsed) {
            std::cerr << error << "\n";
            return 1;
        }
        commands = std::move(*parsed);
    }
    try {
        plumtik::SceneBuilder build = buildGameScene;
        if (options->dev)
            build = [](pt::Scene& scene) { buildGameSceneWith(scene, {.dev = true}); };
        plumtik::Session session(*options, generatedAssets(), build);
        int result = plumtik::runScript(session, commands, std::cerr);
        // A failed script skips the interactive run but still goes through finish(). If that fails
        // too, 1 replaces the script's own result.
        if (result == 0) session.runUntilQuit();
        if (!session.finish(error)) {
            std::cerr << "plumtik-table: " << error << "\n";
            return 1;
        }
        return result;
    } catch (const plumtik::AlreadyRunning& e) {
        // The session is local to the try block, so it is already gone when a handler runs.
        std::cerr << "plumtik-table: " << e.what() << "\n";
        // The window's player may have no terminal: the same in a box of the desktop's own.
        if (!options->headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Plumtik Table", e.words.c_str(),
                                     nullptr);
        return 3;
    } catch (const pt::NoDisplay& e) {
        std::cerr << "plumtik-table: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "plumtik-table: " << e.what() << "\n";
        return 1;
    }
}
