#include "app/Session.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/state/DataManager.h"
#include "game/text/StorageTexts.h"
#include "platform/DesktopShareSheet.h"
#include "platform/Log.h"
#include "platform/PicturesFolder.h"
#include "platform/Storage.h"
#include "platform/ads/OfflineAdNetwork.h"
#include "platform/audio/SoftLimit.h"
#if defined(PLUMTIK_MPRIS)
#include "platform/mpris/MprisService.h"
#endif

namespace plumtik {

namespace {

// 48000 / 60: the sound of one step of game time.
constexpr size_t kFramesPerTick = size_t(pt::kMixRate / 60);
// A paused game only waits for the window to come back.
constexpr double kPausedWaitSeconds = 0.25;
// A hidden window running in the background wakes five times per second,
// well inside what the fixed step catches up.
constexpr double kHiddenWakeSeconds = 0.2;
static_assert(kHiddenWakeSeconds < pt::FixedStep::kMaxCatchUp);
// A wake-up a little early for a drawing still draws.
constexpr double kDrawSlack = 0.002;

// The language of the game on that folder, read without touching its files; Korean,
// the language of a new game, when none is stored.
std::string storedLanguage(const std::string& dataFolder) {
    const auto bytes = pt::readRegularFile(dataFolder + "/prefs.json", pt::kMaxDataFileBytes).bytes;
    const auto prefs = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
    const auto lang = prefs.is_object() ? prefs.find("lang") : prefs.end();
    const std::string code =
        lang != prefs.end() && lang->is_string() ? lang->get<std::string>() : "";
    return text::kAlreadyRunning.in(code) ? code : "Kor";
}

constexpr const char* kLogName = "plumtik-table.log";

double secondsSince(uint64_t tick) {
    return double(SDL_GetPerformanceCounter() - tick) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

Session::Session(const Options& options, const std::string& generatedAssets,
                 const SceneBuilder& build)
    : headless_(options.headless),
      scene_(std::make_unique<pt::Scene>()),
      pointer_(scene_->root()),
      keys_(scene_->root()) {
#if defined(__GLIBC__)
    // Pictures, textures and sounds of megabytes come and go as pages open and
    // close. glibc would raise its mmap threshold past them after the first is
    // freed and serve the rest from the heap, whose holes it keeps: held at 64 KiB,
    // each big block, a label's texture or a small picture's copy too, is the
    // system's again once it is freed (some 25 MB of peak at 256 KiB, 5 MB more at 64).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    pt::AppFolders folders = pt::AppFolders::defaults();
    if (!options.dataDir.empty()) folders.data = options.dataDir;
    if (!options.cacheDir.empty()) folders.cache = options.cacheDir;
    folders.ensure();
    std::string why;
    switch (lock_.take(folders.data, &why)) {
        case pt::FolderLock::Result::Held: break;
        case pt::FolderLock::Result::TakenByAnother:
            throw AlreadyRunning("the game is already running on the data folder " + folders.data,
                                 text::kAlreadyRunning.in(storedLanguage(folders.data)));
        // A folder that takes no lock file takes no save either; the game still plays.
        case pt::FolderLock::Result::Unavailable: pt::log(why); break;
    }
    DataManager::configure(folders);
    if (!headless_) {
        // A player's window keeps its diagnostics in the data folder, off their terminal.
        loggingToFile_ = pt::logToFile(folders.data + "/" + kLogName);
    }

    pt::RendererChoice renderer = options.renderer.value_or(pt::rendererChoiceFromEnvironment());
    // Asked before this process's video starts, and meanwhile the fonts open. The
    // last start's answer opens the window without waiting; this one's is kept
    // for the next when it comes.
    std::optional<pt::RendererChoice> lastChoice;
    if (!headless_ && renderer == pt::RendererChoice::Auto) {
        probe_ = pt::RendererProbe::start();
        rendererFile_ = folders.cache + "/renderer";
        if (probe_.started()) lastChoice = pt::readRememberedChoice(rendererFile_);
    }
    // Headless runs never touch a display or a sound card.
    pt::startVideo(headless_);
    sdlVideo_ = true;
    fonts_ = std::make_unique<pt::Fonts>(options.font);
    if (headless_) {
        screen_ = pt::Screen::offscreen(options.width, options.height, *fonts_);
    } else {
        // The window comes back as it was left; a size asked for on the command line wins.
        windowFile_ = pt::windowPlaceFile(folders.data);
        const std::optional<pt::WindowPlace> remembered = pt::readWindowPlace(windowFile_);
        pt::WindowPlace place = remembered.value_or(pt::WindowPlace{});
        if (!remembered || options.sizeGiven)
            place.width = options.width, place.height = options.height;
        if (lastChoice) {
            renderer = *lastChoice;
        } else if (auto answer = probe_.answer()) {
            renderer = pt::choiceBy(*answer);
            pt::rememberChoice(rendererFile_, renderer);
        }
        screen_ = pt::Screen::window("Plumtik Table", place, *fonts_, renderer);
    }

    pt::Scene& scene = *scene_;
    scene.resources().setFolders(options.assets, generatedAssets);
    // A window's frames must never wait on a sound decoding; virtual time stays exact.
    scene.resources().decodeInBackground(!headless_);
    auto adverts = std::make_unique<pt::OfflineAdNetwork>(scene, options.adverts);
    if (options.seed) {
        scene.random().seed(*options.seed);
        adverts->seed(*options.seed);
    }
    scene.setAdverts(std::move(adverts));
    if (headless_) {
        // Virtual time moves the local clock too, from the moment the run starts.
        const int64_t start = pt::Clock::systemLocalTicks();
        scene.clock().setSource(
            [start, &scene] { return start + std::llround(scene.time() * pt::kTicksPerSecond); });
    }
    scene.app().setScreenCapturer([this] { return captureForGame(); });
    if (headless_)
        scene.app().setUrlOpener([](const std::string& address) {
            pt::log("headless: not opening " + address);
            return true;
        });
    scene.app().setShareSheet(std::make_unique<pt::DesktopShareSheet>(
        scene, options.picturesDir.empty() ? pt::picturesFolder() : options.picturesDir,
        "Plumtik Table"));
    if (!headless_) {
        scene.app().setClipboardWriter([](const std::string& text) {
            // The primary selection too: a picture copied after it takes the clipboard.
            SDL_SetPrimarySelectionText(text.c_str());
            if (SDL_SetClipboardText(text.c_str()) == 0) return true;
            pt::log(std::string("cannot copy to the clipboard: ") + SDL_GetError());
            return false;
        });
        scene.app().setPictureClipboardWriter([](const std::string& png) {
            // SDL's own claim on the clipboard (the text just copied) must reach the X
            // server before xclip's, or it would take the clipboard back from it.
            SDL_PumpEvents();
            return pt::App::copyPictureWithXclip(png);
        });
    }
    saver_ = std::make_unique<SoundscapeSaver>(
        scene, options, options.musicDir.empty() ? pt::musicFolder() : options.musicDir);
    scene.app().setSoundscapeSaver(
        [this](double minutes, std::string record, pt::App::SavedCall done) {
            saver_->save(minutes, std::move(record), std::move(done));
        });
    if (!options.audioOut.empty()) {
        std::string why;
        if (!wav_.open(options.audioOut, &why))
            throw std::runtime_error("cannot write " + options.audioOut + ": " + why);
    }

    build(scene);
#if defined(PLUMTIK_MPRIS)
    // The desktop's media controls; a headless run only when asked. Set before the
    // scene starts, so that the game's side finds it when it is created.
    if (!headless_ || options.mpris)
        if (auto media = pt::MprisService::start(scene, [this] { screen_->raise(); }))
            scene.setMedia(std::move(media));
#endif
    scene.start();

    window_ = std::make_unique<pt::WindowInput>(*screen_, pointer_, keys_);
    screen_->draw(scene.root(), true);
    screen_->present();
    // The sound device opens once the first frame shows: no step has run yet.
    if (!headless_) {
        device_ = std::make_unique<pt::AudioDevice>(scene.audio());
        device_->open();
    }
    lastTick_ = lastDraw_ = SDL_GetPerformanceCounter();
}

Session::~Session() {
    // The pages save as they close: into this session's record.
    record_.use();
    rememberWindow();
    // The saver posts to the scene, the device pulls from the scene's sound, the
    // scene's sprites hold textures of the screen's renderer, and SDL goes last.
    saver_.reset();
    device_.reset();
    window_.reset();
    scene_.reset();
    screen_.reset();
    fonts_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (loggingToFile_) pt::logToStderr();
}

bool Session::quitting() const {
    return scene_->app().quitRequested() || (window_ && window_->closeRequested());
}

void Session::handle(const SDL_Event& event) {
    record_.use();
    window_->handle(event);
}

void Session::rememberWindow() {
    if (windowFile_.empty() || !screen_) return;
    pt::writeWindowPlace(windowFile_, screen_->place());
}

pt::Picture Session::capture() {
    record_.use();
    screen_->draw(scene_->root(), true);
    return screen_->capture();
}

pt::Picture Session::captureForGame() {
    // Switched off for this one drawing only; the next frame draws them again.
    std::vector<pt::Component*> off;
    scene_->root().visit([&off](pt::Object& o) {
        if (!o.get<pt::LeftOutOfCaptures>()) return;
        o.visit([&off](pt::Object& inner) {
            for (pt::Component* c : {static_cast<pt::Component*>(inner.get<pt::Image>()),
                                     static_cast<pt::Component*>(inner.get<pt::Label>())})
                if (c && c->enabled) {
                    c->enabled = false;
                    off.push_back(c);
                }
        });
    });
    screen_->draw(scene_->root(), true);
    for (pt::Component* c : off) c->enabled = true;
    return screen_->capture(true);
}

// Mixes frames of sound; into the WAV file when there is one, as the speakers
// would get it (the device's limiter included).
void Session::mix(size_t frames, bool keep) {
    mixBuffer_.resize(frames * 2);
    scene_->audio().render(mixBuffer_.data(), frames);
    if (!keep) return;
    if (tap_) tap_(mixBuffer_.data(), frames);  // linear: the export fades before it limits
    if (!wav_.isOpen()) return;
    pt::softLimit(mixBuffer_.data(), mixBuffer_.size());
    wav_.write(mixBuffer_.data(), frames);
}

// One step of game time, exactly as long in a window as headless: due
// sequences, updates, animators, a drawing when asked, end-of-frame waiters.
// Headless frames are drawn only when something looks at them (a shot, the
// game's own capture): nothing else can see them, and the game does not wait on them.
bool Session::gameStep(bool draw) {
    scene_->step(pt::kFrameSeconds);
    // Without a device the sound is still mixed, so what plays ends on time.
    if (headless_ || !device_ || !device_->isOpen()) mix(kFramesPerTick, headless_);
    bool drawn = draw && screen_->draw(scene_->root());
    scene_->endFrame();
    return drawn;
}

// One pass of the window's loop: the events, the steps that real time made
// due, one drawing of the last of them; returns how long to wait until the next
// is due. A hidden window draws nothing; running in the background it only wakes a
// few times per second, and the steps of the time between come at once.
double Session::frame() {
    if (probe_.started())
        if (auto answer = probe_.ready()) pt::rememberChoice(rendererFile_, pt::choiceBy(*answer));
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    pt::App& app = scene_->app();
    double elapsed = secondsSince(lastTick_);
    lastTick_ = SDL_GetPerformanceCounter();
    bool hidden = window_->hidden();
    if (window_->inBackground() && !app.runInBackground()) {
        // Paused: no time passes for the game and the sound holds; a window
        // uncovered meanwhile still shows the game as it stands.
        if (device_) device_->setPaused(true);
        steps_.reset();
        if (!hidden && window_->takeExposed()) {
            screen_->renderer().invalidate();
            screen_->draw(scene_->root(), true);
            screen_->present();
        }
        return kPausedWaitSeconds;
    }
    if (device_) device_->setPaused(false);
    // A game that asks for fewer frames than steps is drawn less often.
    int fps = std::clamp(app.targetFrameRate() > 0 ? app.targetFrameRate() : 60, 1, 60);
    bool drawDue = !hidden && secondsSince(lastDraw_) >= 1.0 / fps - kDrawSlack;
    int due = steps_.advance(elapsed);
    if (due > 0 && drawDue && window_->takeExposed()) screen_->renderer().invalidate();
    bool drawn = false;
    for (int i = 0; i < due; ++i) drawn = gameStep(drawDue && i + 1 == due);
    // A frame in which nothing changed is not shown again.
    if (drawn) screen_->present();
    if (due > 0 && drawDue) lastDraw_ = SDL_GetPerformanceCounter();
    // Vsync, where there is one, has already waited in present.
    return (hidden ? kHiddenWakeSeconds : steps_.untilNext()) - secondsSince(lastTick_);
}

// Input cuts the wait short.
void Session::realFrame() {
    const double wait = frame();
    if (wait > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(wait * 1000)));
}

bool Session::run(double seconds) {
    record_.use();
    if (headless_) {
        long frames = std::lround(seconds / pt::kFrameSeconds);
        for (long i = 0; i < frames && !quitting(); ++i) gameStep(false);
    } else {
        uint64_t start = SDL_GetPerformanceCounter();
        while (!quitting() && secondsSince(start) < seconds) realFrame();
    }
    return !quitting();
}

bool Session::runLive(double seconds) {
    record_.use();
    if (!headless_) return run(seconds);
    const uint64_t start = SDL_GetPerformanceCounter();
    const long frames = std::lround(seconds / pt::kFrameSeconds);
    for (long i = 0; i < frames && !quitting(); ++i) {
        const double due = double(i) * pt::kFrameSeconds - secondsSince(start);
        if (due > 0) SDL_Delay(Uint32(std::ceil(due * 1000)));
        gameStep(false);
    }
    return !quitting();
}

void Session::runUntilQuit() {
    record_.use();
    if (headless_) return;
    while (!quitting()) realFrame();
}

bool Session::finish(std::string& error) {
    record_.use();
    if (wav_.isOpen() && !wav_.close()) {
        error = "the sound file could not be completed";
        return false;
    }
    return true;
}

}  // namespace plumtik
