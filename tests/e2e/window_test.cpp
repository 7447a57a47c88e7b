// The real window on a virtual X display: frames are presented, and a mouse
// click on a button calls it through the same letterbox and hit-testing.
#include <cmath>

#include "WindowPlay.h"
#include "platform/Ui.h"

using namespace e2e;

namespace {

// A small square that slides along while it is enabled, so that frames change.
struct Drift : pt::ComponentOf<Drift> {
    void update(float dt) override {
        object()->position.x = std::fmod(object()->position.x + 200 * dt, 400.0f);
    }
};

pt::Object* drifting(pt::Scene& scene) {
    pt::Object* o = scene.root().addChild("Drift");
    o->position = {0, 600};
    o->size = {60, 60};
    auto sprite = std::make_shared<pt::Sprite>();
    sprite->picture = {2, 2, 4, std::vector<uint8_t>(16, 255)};
    o->add<pt::Image>()->sprite = sprite;
    o->add<Drift>();
    return o;
}

}  // namespace

TEST_F(WindowPlay, AWindowPresentsFramesAndAClickCallsTheButton) {
    int clicks = 0;
    auto build = [&](pt::Scene& scene) {
        pt::Object* go = scene.root().addChild("Go");
        go->position = {0, -400};
        go->size = {300, 150};
        go->add<pt::Image>()->sprite = [] {
            auto s = std::make_shared<pt::Sprite>();
            s->picture = {2, 2, 4, std::vector<uint8_t>(16, 255)};
            return s;
        }();
        go->get<pt::Image>()->color = {0.2f, 0.8f, 0.4f, 1};
        go->add<pt::Button>()->bind("Test.go()", [&](pt::Object&) { ++clicks; });
        drifting(scene);
    };
    open(build);
    ASSERT_FALSE(session->headless());
    EXPECT_TRUE(runUntil([&] { return session->screen().framesPresented() > 3; }));
    // Nothing moving, nothing new to show: the last moved frame goes out, then a dozen steps show
    // nothing.
    session->scene().find("Drift")->get<Drift>()->enabled = false;
    EXPECT_TRUE(runSteps(3));  // steps come with the wall clock, so one of them is drawn
    const uint64_t still = session->screen().framesPresented(),
                   steps = session->scene().frameCount();
    EXPECT_TRUE(runUntil([&] { return session->scene().frameCount() >= steps + 12; }));
    EXPECT_EQ(session->screen().framesPresented(), still)
        << "a frame that did not change is not shown again";
    // The window plays whole steps of the headless run's length, never a measured frame time.
    const pt::Scene& scene = session->scene();
    EXPECT_NEAR(scene.time(), double(scene.frameCount()) * pt::kFrameSeconds, 1e-9);
    EXPECT_GT(scene.frameCount(), 3u);
    EXPECT_EQ(session->screen().pixelWidth(), 540);

    // The button's centre in window pixels: layout (0, -400) at half scale.
    pt::Vec2 at = session->screen().letterbox().toPixels({0, -400});
    EXPECT_FLOAT_EQ(at.y, 680);
    Uint32 window = SDL_GetWindowID(session->screen().sdlWindow());
    auto mouse = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        SDL_PushEvent(&e);
    };
    // Fingers report fractions of the window; a second finger is ignored.
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = window;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / 540;
        e.tfinger.y = at.y / 960;
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEBUTTONDOWN);
    mouse(SDL_MOUSEBUTTONUP);
    runUntil([&] { return clicks > 0; });
    EXPECT_EQ(clicks, 1) << "a mouse click";
    finger(SDL_FINGERDOWN, 1);
    finger(SDL_FINGERDOWN, 2);
    finger(SDL_FINGERUP, 2);
    finger(SDL_FINGERUP, 1);
    runUntil([&] { return clicks > 1; });
    EXPECT_TRUE(runSteps(3));  // a second click would come with the same events
    EXPECT_EQ(clicks, 2) << "a touch, once";

    pt::Picture frame = session->capture();
    ASSERT_EQ(frame.width, 540);
    const uint8_t* px = &frame.pixels[(size_t(680) * 540 + 270) * 3];
    EXPECT_NEAR(px[1], 204, 3) << "the window shows the button";
}

TEST_F(WindowPlay,
       InTheBackgroundTimeStopsUnlessTheGameAskedToRunThereAndAHiddenWindowDrawsNothing) {
    open([](pt::Scene& scene) { drifting(scene); });
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(session->screen().sdlWindow());
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    // The window's own first events (shown, focused) come in first.
    SDL_Window* window = session->screen().sdlWindow();
    runUntil([&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }, 2);
    EXPECT_TRUE(runSteps(3));
    struct Case {
        Uint8 away, back;
        bool runInBackground;
        bool timePasses, draws;
    };
    for (Case c :
         {Case{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, false, false, false},
          Case{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, true, true, true},
          Case{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true, true, false},
          Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true, true, false},
          Case{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, false, false, false}}) {
        std::string what = "event " + std::to_string(c.away) + ", runInBackground " +
                           std::to_string(c.runInBackground);
        session->scene().app().setRunInBackground(c.runInBackground);
        windowEvent(c.away);
        session->run(0.05);  // the event is taken (a run pumps the events at least once, time
                             // stopped or not)
        double before = session->scene().time();
        uint64_t presented = session->screen().framesPresented();
        // What should happen is waited for; what should not gets the whole limit's chance.
        const bool passed = runUntil([&] { return session->scene().time() > before + 0.1; }, 0.3);
        const bool drew =
            runUntil([&] { return session->screen().framesPresented() > presented; }, 0.3);
        EXPECT_EQ(passed, c.timePasses) << what;
        EXPECT_EQ(drew, c.draws) << what;
        windowEvent(c.back);
        EXPECT_TRUE(runUntil([&] { return session->screen().framesPresented() > presented; }))
            << what << ": back, it draws";
    }
    double before = session->scene().time();
    EXPECT_TRUE(runUntil([&] { return session->scene().time() > before + 0.1; }))
        << "back in front, time goes on";
}

// Xvfb's OpenGL is always a software rasteriser, so by itself the game draws with SDL's own.
// Either renderer's frames, drawn in part, are its whole redraw's.
TEST_F(WindowPlay, TheRendererIsChosenAndCanBeForced) {
    struct Case {
        std::optional<pt::RendererChoice> choice;
        bool software;
    };
    for (Case c : {Case{std::nullopt, true}, Case{pt::RendererChoice::Software, true},
                   Case{pt::RendererChoice::Gpu, false}}) {
        options.renderer = c.choice;
        open([](pt::Scene& scene) { drifting(scene); });
        const std::string name = session->screen().rendererName();
        EXPECT_EQ(name == "software", c.software) << name;
        // Until the window is shown it draws nothing: wait for frames, not for a time.
        EXPECT_TRUE(runUntil([&] { return session->screen().framesPresented() > 1; }));
        for (int frame = 0; frame < 5; ++frame) {
            session->run(pt::kFrameSeconds);
            pt::Picture partial = session->capture();
            session->screen().renderer().invalidate();
            EXPECT_TRUE(partial.pixels == session->capture().pixels) << name << ", frame " << frame;
        }
        session.reset();
    }
}
