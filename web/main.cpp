// The game in a browser page. Before main runs the page (page/shell.js) has
// mounted the saves' folder from IndexedDB and put the fonts and the assets
// into the module's files; the browser then runs one pass of the game's loop
// per animation frame, or a few per second while the page is hidden.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Dump.h"
#include "app/Export.h"
#include "app/Session.h"
#include "game/scene/GameScene.h"
#include "platform/Layout.h"
#include "platform/sdl/Screen.h"
#include "web/PageServices.h"

namespace {

std::unique_ptr<plumtik::Session> session;
constexpr const char* kDataDir = "/data/plumtik-table";

// A hidden page gets no animation frames: timers keep a table playing in the
// background sounding (the game pauses itself when the player did not ask for that).
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden)
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 200);
    else
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    return EM_FALSE;
}

// The main thread's time in the game's passes, for the benchmark (web/test/bench.mjs).
double busySeconds = 0;
long passes = 0;

void pass() {
    const double start = emscripten_get_now();
    session->frame();
    busySeconds += (emscripten_get_now() - start) / 1000;
    ++passes;
}

EM_JS(void, jsStarted, (), { Module.plumtikPage.started(); });
EM_JS(void, jsFailed, (const char* why), { Module.plumtikPage.failed(UTF8ToString(why)); });

}  // namespace

// The page passes only "--seed N" from its address (?seed=N: the same game
// again, as on the desktop); the export worker runs the same module with
// --export, as the desktop's saver runs the game's own program.
int main(int argc, char** argv) {
    std::string error;
    std::optional<plumtik::Options> parsed =
        plumtik::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "plumtik-table: " << error << "\n";
        return 2;
    }
    plumtik::Options options = *parsed;
    if (!options.exportFile.empty())
        return plumtik::exportSoundscape(options, "/assets", buildGameScene, std::cerr);
    // The page's canvas, in place of the desktop's X11 or Wayland.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    // The saves' folder lies inside the IndexedDB mount, and so does the save
    // beside it (the data folder's path with the file name appended, as on the desktop).
    options.dataDir = kDataDir;
    options.cacheDir = "/cache";
    EM_ASM({ Module.plumtikDataDir = UTF8ToString($0); },
           kDataDir);  // the export worker's copy goes there too
    options.width = EM_ASM_INT({ return window.innerWidth; });
    options.height = EM_ASM_INT({ return window.innerHeight; });
    options.sizeGiven = true;
    try {
        session = std::make_unique<plumtik::Session>(options, "/assets", buildGameScene);
    } catch (const std::exception& e) {
        std::cerr << "plumtik-table: " << e.what() << "\n";
        jsFailed(e.what());
        return 1;
    }
    web::installPageServices(session->scene());
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    emscripten_set_main_loop(pass, 0, 0);
    jsStarted();
    return 0;
}

// What the browser test and the benchmark read: where an object is on the page,
// the main thread's load, and the game's state as the desktop's dump gives it.
extern "C" {

// "x y width height" in the page's CSS pixels, or empty while the object is not shown.
EMSCRIPTEN_KEEPALIVE const char* plumtik_locate(const char* path) {
    static std::string answer;
    answer.clear();
    pt::Object* o = session ? session->scene().find(path) : nullptr;
    if (!o || !o->activeInHierarchy()) return answer.c_str();
    const pt::Rect r = pt::worldRect(*o);
    const pt::Letterbox box = session->screen().letterbox();
    const double css = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    const pt::Vec2 a = box.toPixels({r.left, r.top}), b = box.toPixels({r.right, r.bottom});
    answer = std::to_string(std::min(a.x, b.x) / css) + " " +
             std::to_string(std::min(a.y, b.y) / css) + " " +
             std::to_string(std::abs(b.x - a.x) / css) + " " +
             std::to_string(std::abs(b.y - a.y) / css);
    return answer.c_str();
}

// "passes seconds": how many passes of the loop ran and the main thread's time in them.
EMSCRIPTEN_KEEPALIVE const char* plumtik_load() {
    static std::string answer;
    answer = std::to_string(passes) + " " + std::to_string(busySeconds);
    return answer.c_str();
}

// A batch of the asset set has landed in /assets (page/batches.js): what was
// still to come draws and sounds from now on, and the next frame is drawn whole.
EMSCRIPTEN_KEEPALIVE void plumtik_files_arrived() {
    if (!session) return;
    session->scene().resources().arrived();
    session->screen().renderer().invalidate();
}

// How many pictures and sounds that the game asked for are still to come.
EMSCRIPTEN_KEEPALIVE int plumtik_still_coming() {
    return session ? int(session->scene().resources().stillComing()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* plumtik_dump() {
    static std::string answer;
    answer = session ? plumtik::dumpState(session->scene())
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                     : std::string();
    return answer.c_str();
}
}
