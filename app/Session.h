#pragma once
// One run of the game: SDL, the font, the screen (a window, or an offscreen
// frame when headless), the record with its folders and preferences, the scene
// and its sound. The script
// driver and the interactive loop both play through it.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SoundscapeSaver.h"
#include "game/state/DataManager.h"
#include "platform/FixedStep.h"
#include "platform/FolderLock.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Scene.h"
#include "platform/audio/WavWriter.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/Screen.h"
#include "platform/sdl/Video.h"
#include "platform/sdl/WindowInput.h"

union SDL_Event;

namespace plumtik {

using SceneBuilder = std::function<void(pt::Scene&)>;

// A second start on a data folder that a running game holds: what() is the line
// to say, `words` the same for the player in the game's stored language.
struct AlreadyRunning : std::runtime_error {
    AlreadyRunning(const std::string& line, std::string words)
        : std::runtime_error(line), words(std::move(words)) {}
    std::string words;
};

class Session {
public:
    // generatedAssets: the folder of generated pictures and sounds (beside the
    // executable). Builds and starts the scene, then draws and presents the
    // first frame. Throws std::runtime_error with a message for the player
    // (pt::NoDisplay when a window was wanted and no display opened, AlreadyRunning
    // when another game runs on the data folder).
    Session(const Options& options, const std::string& generatedAssets, const SceneBuilder& build);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    pt::Scene& scene() { return *scene_; }
    pt::PointerInput& pointer() { return pointer_; }
    pt::KeyInput& keys() { return keys_; }
    // One event as the window gives it: headless runs take the script's keys this way too.
    void handle(const SDL_Event& event);
    pt::Screen& screen() { return *screen_; }
    bool headless() const { return headless_; }

    // Lets the game run: virtual frames headless, real frames in a window.
    // Returns early, false, once the game or the window asks to quit.
    bool run(double seconds);
    // The same in real time: headless too, the steps paced by the wall clock, so
    // that what reaches the game from outside (the desktop's media controls)
    // comes in while it plays.
    bool runLive(double seconds);
    // The window's own loop, until it is closed or the game quits.
    void runUntilQuit();
    // One pass of that loop without its wait: the seconds until the next pass is
    // due. A page's loop hands the wait to the browser.
    double frame();
    bool quitting() const;
    // The current state drawn and read back as 24-bit RGB (a shot: the whole screen).
    pt::Picture capture();
    // The game's own capture: the canvas alone, without the letterbox's bars,
    // and without what is marked as left out of captures.
    pt::Picture captureForGame();
    // Completes --audio-out; false with a reason when the file could not be finished.
    bool finish(std::string& error);
    // Headless: every frame's mixed sound (interleaved stereo at the mixer's rate)
    // also goes to `tap` (the export).
    void setSoundTap(std::function<void(const float*, size_t)> tap) { tap_ = std::move(tap); }

private:
    bool gameStep(bool draw);
    void rememberWindow();
    void realFrame();
    void mix(size_t frames, bool keep);

    // Before the record, so that it goes after it: the folder stays this game\'s until its last
    // save.
    pt::FolderLock lock_;
    // First, so that it goes last: the scene's pages save as they close. What the
    // game reaches as DataManager::Instance() while this session is in use.
    OwnRecord record_;
    bool headless_;
    bool loggingToFile_ = false;
    std::unique_ptr<pt::Fonts> fonts_;
    std::unique_ptr<pt::Screen> screen_;
    std::unique_ptr<pt::Scene> scene_;
    pt::PointerInput pointer_;
    pt::KeyInput keys_;
    std::string windowFile_;  // where the window's place is kept; empty headless
    std::unique_ptr<pt::WindowInput> window_;
    std::unique_ptr<pt::AudioDevice> device_;
    // The renderer's question still out when the window opened by the last start's answer.
    pt::RendererProbe probe_;
    std::string rendererFile_;
    std::unique_ptr<SoundscapeSaver> saver_;
    pt::WavWriter wav_;
    std::vector<float> mixBuffer_;
    std::function<void(const float*, size_t)> tap_;
    pt::FixedStep steps_;
    uint64_t lastTick_ = 0, lastDraw_ = 0;
    bool sdlVideo_ = false;
};

}  // namespace plumtik
