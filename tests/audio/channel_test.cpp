// Audio channels: one-shots, pitch, mute, loops, fades and the channel's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AudioFixture.h"
#include "platform/audio/AudioEngineImpl.h"

using namespace audiotest;

namespace {

// Plays generated tones and constant levels through channels, renders them offline and judges the
// float samples by level, by step size or value by value. The output is interleaved stereo, so
// frame k sits at 2k and 2k+1. A test sets the channel up, renders, and measures only from kSettle
// on when a ramp would disturb the reading. At 48 kHz these 1200 frames are 25 ms, against 10 ms
// for the longer ramp. State such as isPlaying() answers at once after a call, while the matching
// fade is heard only in the frames rendered next.
constexpr size_t kSettle = 1200;  // past every ramp

// The largest jump between neighbouring frames on either side, over frames from to to-1. The jump
// into frame `from` itself is not counted, and a range of one frame or none gives 0.
double largestStep(const std::vector<float>& s, size_t from, size_t to) {
    double step = 0;
    for (size_t k = from + 1; k < to; ++k)
        for (int ch = 0; ch < 2; ++ch)
            step = std::max(step, std::abs(double(s[2 * k + ch]) - s[2 * (k - 1) + ch]));
    return step;
}

}  // namespace

// Four runs are compared: one and two shots alone, the own clip alone, and the own clip with two
// shots. The amplitudes of 0.25 keep the largest sum at 0.75.
TEST(Channel, OneShotsOverlapAndSumWithoutTouchingTheOwnClip) {
    const auto own = tone(4800, 0.25, 250);
    // Longer than the 9600 frames rendered, so a shot is still listed in oneShots() when the run
    // is checked.
    const auto shot = tone(24000, 0.25);
    auto heard = [&](bool ownPlays, int shots) {
        // A fresh table for each run starts the sounds at frame 0, which lets the runs be compared
        // sample by sample.
        Table t;
        pt::AudioChannel& c = t.channel(kGroupEffects);
        c.setClip(own);
        c.setLoop(true);
        if (ownPlays) c.play();
        for (int i = 0; i < shots; ++i) c.playOneShot(shot);
        auto out = t.render(9600);
        EXPECT_EQ(c.clip(), own);
        EXPECT_EQ(c.isPlaying(), ownPlays);
        EXPECT_EQ(c.oneShots().size(), size_t(shots));
        return out;
    };
    const auto one = heard(false, 1), two = heard(false, 2);
    // Two equal shots started together are in phase, so the amplitude doubles: 20 * log10(2) =
    // 6.02 dB. Shots with unrelated phases would not give this figure.
    EXPECT_NEAR(levelDb(two, kSettle, 9600) - levelDb(one, kSettle, 9600), 6.02, 0.01);

    // Played over the own clip, they add to it: nothing restarted, nothing replaced.
    const auto ownAlone = heard(true, 0), together = heard(true, 2);
    for (size_t i = 0; i < together.size(); ++i)
        ASSERT_NEAR(together[i], ownAlone[i] + two[i], 1e-6) << "sample " << i;
}

TEST(Channel, PitchSetsHowLongAClipLasts) {
    struct Row {
        float pitch;
        bool oneShot;
        size_t frames;  // the clip's 4800 frames at that rate
    };
    // The length is 4800 / pitch: 4800 / 1.5 = 3200 and 4800 / 0.75 = 6400. A new row needs a
    // pitch that divides the clip into whole frames, as the count is compared exactly.
    const std::vector<Row> table = {
        {1.0f, false, 4800}, {1.5f, false, 3200}, {0.5f, false, 9600},
        {1.5f, true, 3200},  {2.0f, true, 2400},  {0.75f, true, 6400},
    };
    for (const Row& row : table) {
        SCOPED_TRACE("pitch " + std::to_string(row.pitch) + (row.oneShot ? " one-shot" : ""));
        Table t;
        pt::AudioChannel& c = t.channel(kGroupEffects);
        c.setPitch(row.pitch);
        // A constant level has no zero crossings of its own that could be taken for the end of the
        // sound.
        const auto clip = constant(4800, 0.5);
        if (row.oneShot) {
            c.playOneShot(clip);
        } else {
            c.setClip(clip);
            c.play();
        }
        // Stops 8 frames short of the end, where the sound must still be alive. The second render
        // goes far past the end, and both parts are joined so that the count covers the whole
        // sound.
        auto before = t.render(row.frames - 8);
        // isPlaying() speaks for the own clip only. A running one-shot shows up in oneShots() and
        // leaves isPlaying() false.
        EXPECT_EQ(c.isPlaying(), !row.oneShot);
        EXPECT_EQ(c.oneShots().size(), row.oneShot ? 1u : 0u);
        auto after = t.render(row.frames);
        before.insert(before.end(), after.begin(), after.end());
        EXPECT_EQ(soundingFrames(before), row.frames);
        EXPECT_FALSE(c.isPlaying());
        EXPECT_TRUE(c.oneShots().empty());
    }
}

TEST(Channel, PitchedToneKeepsItsLevelAndMovesItsFrequency) {
    Table t;
    pt::AudioChannel& c = t.channel(kGroupEffects);
    c.setClip(tone(4800));
    c.setLoop(true);
    c.setPitch(1.5f);
    c.play();
    const auto out = t.render(kSettle + 4800);
    EXPECT_NEAR(levelDb(out, kSettle, kSettle + 4800), 0.0, 0.1);
    // Counts sign changes on the left side. The tone's 48-frame period shrinks to 32 at pitch 1.5,
    // so 4800 frames hold 150 periods with two crossings each. The tolerance of 2 covers the ends
    // of the window.
    int crossings = 0;
    for (size_t k = kSettle + 1; k < kSettle + 4800; ++k)
        crossings += (out[2 * k - 2] < 0) != (out[2 * k] < 0);
    EXPECT_NEAR(crossings, 2 * 150, 2);  // 1.5 kHz over 0.1 s
}

// Muting works on the gain and not on the playback: the clip and the one-shots stay in place and
// are heard again after unmuting.
TEST(Channel, MuteSilencesTheClipAndItsOneShots) {
    for (bool mutedFirst : {true, false}) {
        SCOPED_TRACE(mutedFirst ? "muted before playing" : "muted while playing");
        Table t;
        pt::AudioChannel& c = t.channel(kGroupFigurine[2]);
        c.setClip(tone(4800));
        c.setLoop(true);
        if (mutedFirst) c.setMute(true);
        c.play();
        // A second long, so it outlasts the at most 17280 frames rendered here and can be heard
        // again at the end.
        c.playOneShot(tone(48000, 0.5, 500));
        if (!mutedFirst) {
            EXPECT_GT(levelDb(t.render(kSettle), 600, kSettle), -3.0);
            c.setMute(true);
            // Renders the glide down to zero, since the check that follows wants exact silence and
            // not just a low level.
            t.render(pt::kGainRampFrames);
        }
        EXPECT_TRUE(silent(t.render(4800), 0, 4800));
        EXPECT_TRUE(c.isPlaying());
        EXPECT_EQ(c.oneShots().size(), 1u);
        // A one-shot started while muted is silent too.
        c.playOneShot(tone(4800));
        EXPECT_TRUE(silent(t.render(4800), 0, 4800));
        c.setMute(false);
        // The full-scale clip alone would read 0 dB. With the half-scale 500 Hz shot the power is
        // 1 + 0.25, about +0.97 dB, so a reading above 0 shows that the shot came back too.
        EXPECT_GT(levelDb(t.render(kSettle + 4800), kSettle, kSettle + 4800), 0.0);
    }
}

TEST(Channel, APanMovesTheSoundAndItsOneShotsBetweenTheSidesAtOnePower) {
    // Each side's power of a steady tone played as the own clip and as a one-shot.
    auto sides = [](float pan, bool oneShot) {
        Table t;
        pt::AudioChannel& c = t.channel(kGroupFigurine[0]);
        c.setPan(pan);
        const auto clip = tone(9600, 0.25);
        if (oneShot) {
            c.playOneShot(clip);
        } else {
            c.setClip(clip);
            c.setLoop(true);
            c.play();
        }
        const auto out = t.render(4800);
        double left = 0, right = 0;
        // From kSettle to 4800 are 3600 frames, 75 whole periods of the tone, so the sums do not
        // depend on where in a period the window starts.
        for (size_t k = kSettle; k < 4800; ++k)
            left += double(out[2 * k]) * out[2 * k],
                right += double(out[2 * k + 1]) * out[2 * k + 1];
        return std::pair{left, right};
    };
    // The reference for the power check. In the middle both gains are 1 and their squares add up
    // to 2, so a sound panned fully to one side needs a gain of about 1.41 there to be equally
    // loud.
    const auto [middleL, middleR] = sides(0, false);
    for (bool oneShot : {false, true})
        for (float pan : {-1.0f, -0.6f, -0.3f, 0.0f, 0.3f, 0.6f, 1.0f}) {
            SCOPED_TRACE(testing::Message()
                         << (oneShot ? "one-shot" : "own clip") << " at " << pan);
            const auto [left, right] = sides(pan, oneShot);
            EXPECT_NEAR(10 * std::log10((left + right) / (middleL + middleR)), 0.0, 0.01)
                << "a mono sum hears it as loud";
            // Comparing two truth values tests both directions: the left must dominate for a
            // negative pan and must not for zero or a positive one. Even at 0.3 the stronger side
            // needs more than twice the power of the other.
            EXPECT_EQ(left > 2 * right, pan < 0);
            EXPECT_EQ(right > 2 * left, pan > 0);
            if (pan == 0) {
                EXPECT_EQ(left, right);
            }
            // The far side may keep a rounding remainder, up to a billionth of the total power, so
            // exact zero is not asked for.
            if (std::abs(pan) == 1) {
                EXPECT_LT(std::min(left, right), 1e-9 * (left + right))
                    << "all the way to one side";
            }
        }
    // The middle leaves a stereo clip exactly as it is; NaN is the middle, and past the ends is the
    // end.
    EXPECT_EQ(pt::panGains(0), (pt::Sides{1, 1}));
    Table t;
    pt::AudioChannel& c = t.channel(kGroupFigurine[0]);
    // A NaN that got through would fail here, because NaN compares unequal to everything, itself
    // included.
    for (auto [asked, kept] :
         {std::pair{NAN, 0.0f}, {-3.0f, -1.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}}) {
        c.setPan(asked);
        EXPECT_EQ(c.pan(), kept) << asked;
    }
}

TEST(Channel, LoopsJoinEndToStartSeamlessly) {
    // A clip that is one period of a loop: three and seven cycles over 1000 frames.
    const size_t n = 1000;
    const auto clip = clipOf(n, [&](size_t k) {
        const double x = 2 * std::numbers::pi * double(k) / n;
        return 0.6 * std::sin(3 * x) + 0.3 * std::cos(7 * x);
    });
    // The steepest step the clip makes by itself. The modulo includes the step from the last frame
    // back to the first, so the seam is measured like the rest.
    double clipStep = 0;
    for (size_t k = 0; k < n; ++k)
        clipStep =
            std::max(clipStep, std::abs(double(clip->sample((k + 1) % n, 0)) - clip->sample(k, 0)));

    for (float pitch : {1.0f, 1.5f, 0.75f}) {
        SCOPED_TRACE("pitch " + std::to_string(pitch));
        Table t;
        pt::AudioChannel& c = t.channel(kGroupMusic2);
        c.setClip(clip);
        c.setLoop(true);
        c.setPitch(pitch);
        c.play();
        // Long enough to cross the seam at each pitch: 4000 frames cover 6000 clip frames at 1.5
        // and still 3000 at 0.75.
        const size_t frames = 4 * n;
        const auto out = t.render(frames);
        // At pitch 1.5 an output frame moves 1.5 clip frames, so its step may be 1.5 times the
        // clip's. Below 1 the clip's own step is a sufficient bound. The fade-in is left out
        // because its gain changes the steps.
        EXPECT_LE(largestStep(out, pt::kEdgeRampFrames, frames),
                  std::max(1.0f, pitch) * clipStep + 1e-6);
        if (pitch == 1.0f) {
            // At pitch 1 no interpolation is needed and the gain has reached 1, so the output must
            // equal the clip exactly, also across the seam.
            for (size_t k = pt::kEdgeRampFrames; k < frames; ++k)
                ASSERT_EQ(out[2 * k], clip->sample(k % n, 0)) << "frame " << k;
        }
        EXPECT_TRUE(c.isPlaying());
    }
}

TEST(Channel, EveryChangeGlidesInsteadOfJumping) {
    // A steady level makes the gain itself the output.
    struct Row {
        const char* what;
        std::function<void(Table&, pt::AudioChannel&)> before, change;
        float from, to;
    };
    const auto steady = constant(4800, 0.5);
    auto nothing = [](Table&, pt::AudioChannel&) {};
    // The levels follow from the clip: 0.5 at full gain, 0 when silenced. The pan row multiplies
    // 0.5 by the left gain. The restart row has equal ends and tests that a steady sound shows no
    // dip or bump.
    const std::vector<Row> table = {
        {"parameter 0 to -80 dB", nothing,
         [](Table& t, pt::AudioChannel&) { t.mixer("Mixer").setFloat("Bvol", -80); }, 0.5f, 0.0f},
        {"parameter -80 to 0 dB",
         [](Table& t, pt::AudioChannel&) { t.mixer("Mixer").setFloat("Bvol", -80); },
         [](Table& t, pt::AudioChannel&) { t.mixer("Mixer").setFloat("Bvol", 0); }, 0.0f, 0.5f},
        {"page switch on the second mixer", nothing,
         [](Table& t, pt::AudioChannel&) { t.mixer("DMixer").setFloat("Bmixer", -80); }, 0.5f,
         0.0f},
        {"mute", nothing, [](Table&, pt::AudioChannel& c) { c.setMute(true); }, 0.5f, 0.0f},
        {"unmute", [](Table&, pt::AudioChannel& c) { c.setMute(true); },
         [](Table&, pt::AudioChannel& c) { c.setMute(false); }, 0.0f, 0.5f},
        {"stop", nothing, [](Table&, pt::AudioChannel& c) { c.stop(); }, 0.5f, 0.0f},
        {"start", [](Table&, pt::AudioChannel& c) { c.stop(); },
         [](Table&, pt::AudioChannel& c) { c.play(); }, 0.0f, 0.5f},
        {"pan to the left", nothing, [](Table&, pt::AudioChannel& c) { c.setPan(-0.6f); }, 0.5f,
         0.5f * pt::panGains(-0.6f).left},
        {"restart of a steady sound", nothing, [](Table&, pt::AudioChannel& c) { c.play(); }, 0.5f,
         0.5f},
        {"a new clip", nothing, [](Table&, pt::AudioChannel& c) { c.setClip(nullptr); }, 0.5f,
         0.0f},
        {"the channel destroyed", nothing,
         [](Table&, pt::AudioChannel& c) { pt::destroy(c.object()); }, 0.5f, 0.0f},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Table t;
        pt::AudioChannel& c = t.channel(kGroupStage);
        c.setClip(steady);
        c.setLoop(true);
        c.play();
        row.before(t, c);
        t.render(kSettle);
        // From here on `c` must not be used: the last row destroys the object that owns the
        // channel, and its sound still has to fade out in the render below.
        row.change(t, c);
        const auto out = t.render(kSettle);
        // The first frame may already have moved by one step of the short ramp, 0.5 / 240 or about
        // 0.002.
        EXPECT_NEAR(out[0], row.from, 0.5f / pt::kEdgeRampFrames + 1e-6f);
        // Not in one step: a ramp of at least the short fade, over by 10 ms.
        EXPECT_LE(largestStep(out, 0, kSettle), 0.5 / pt::kEdgeRampFrames + 1e-6);
        // Frame 40 lies well inside the short ramp of 240 frames, so the target must not be
        // reached yet. Rows whose ends are equal have nothing to glide and skip this.
        if (row.from != row.to) {
            EXPECT_NE(out[2 * 40], row.to);
        }
        for (size_t k = pt::kGainRampFrames; k < kSettle; ++k)
            ASSERT_EQ(out[2 * k], row.to) << "frame " << k;
    }
}

TEST(Channel, StateFollowsPlayStopClipAndLoop) {
    // `act` runs on a fresh channel, then `render` frames pass before isPlaying() is compared.
    // With 0 frames the answer has to be right straight after the call.
    struct Row {
        const char* what;
        std::function<void(pt::AudioChannel&)> act;
        size_t render;
        bool playing;
    };
    const auto clip = constant(4800, 0.5);
    const std::vector<Row> table = {
        {"play without a clip", [](pt::AudioChannel& c) { c.play(); }, 100, false},
        {"play",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.play();
         },
         100, true},
        {"a one-time clip at its end",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.play();
         },
         4800, false},
        {"a loop past its end",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.setLoop(true);
             c.play();
         },
         9000, true},
        {"a loop let go runs to its end",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.setLoop(true);
             c.play();
             // Clearing the loop acts on the sound already running: it finishes the current pass,
             // so 4800 frames end it.
             c.setLoop(false);
         },
         4800, false},
        {"stop",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.play();
             c.stop();
         },
         0, false},
        {"a new clip stops the old",
         [&](pt::AudioChannel& c) {
             c.setClip(clip);
             c.play();
             // Setting a clip stops playback even when it is the very same clip.
             c.setClip(clip);
         },
         0, false},
        {"an empty clip",
         [](pt::AudioChannel& c) {
             c.setClip(std::make_shared<pt::Clip>());
             c.play();
         },
         0, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Table t;
        pt::AudioChannel& c = t.channel(kGroupEffects);
        row.act(c);
        t.render(row.render);
        EXPECT_EQ(c.isPlaying(), row.playing);
    }
    // Play restarts from the start: the second start outlasts the first one's end.
    Table t;
    pt::AudioChannel& c = t.channel(kGroupEffects);
    c.setClip(clip);
    c.play();
    // After 4000 + 4000 frames a sound that had not restarted would have ended at 4800. The second
    // start has used 4000 of its own 4800, and the last 800 frames end it exactly.
    t.render(4000);
    c.play();
    t.render(4000);
    EXPECT_TRUE(c.isPlaying());
    t.render(800);
    EXPECT_FALSE(c.isPlaying());
}

TEST(Channel, StopEndsTheOneShotsToo) {
    Table t;
    pt::AudioChannel& c = t.channel(kGroupEffects);
    c.setClip(tone(4800));
    c.setLoop(true);
    c.play();
    c.playOneShot(tone(48000));
    t.render(kSettle);
    // The state is cleared at once, but the sound still needs the short fade, so that is rendered
    // before exact silence is checked.
    c.stop();
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(c.oneShots().empty());
    t.render(pt::kEdgeRampFrames);
    EXPECT_TRUE(silent(t.render(4800), 0, 4800));
}

TEST(Channel, SettingsMadeBeforeTheSceneStartsAreKept) {
    pt::Scene scene;
    buildGameMixers(scene.audio());
    scene.audio().mixer("Mixer")->setFloat("Bvol", -20);
    auto* c = scene.root().addChild("stage")->add<pt::AudioChannel>();
    c->setOutput(scene.audio().group(kGroupStage));
    c->setClip(tone(4800));
    c->setLoop(true);
    c->play();
    EXPECT_TRUE(c->isPlaying());
    // Has a clip but is never asked to play, so starting the scene must not start it. If it did
    // sound, the two equal tones would read about -14 dB instead of -20.
    auto* quiet = scene.root().addChild("quiet")->add<pt::AudioChannel>();
    quiet->setOutput(scene.audio().group(kGroupStage));
    quiet->setClip(tone(4800));

    std::vector<float> out(2 * 4800);
    scene.audio().render(out.data(), 4800);
    EXPECT_TRUE(silent(out, 0, 4800));  // nothing sounds before the scene runs

    scene.start();
    out.resize(2 * (kSettle + 9600));
    scene.audio().render(out.data(), kSettle + 9600);
    EXPECT_NEAR(levelDb(out, kSettle, kSettle + 9600), -20.0, 0.1);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
}

TEST(Channel, PitchStaysBetweenStandstillAndSixteenTimes) {
    const std::vector<std::pair<float, float>> table = {
        {1.25f, 1.25f}, {0.0f, 0.0f}, {-3.0f, 0.0f}, {std::nanf(""), 0.0f}, {100.0f, 16.0f}};
    // Belongs to no object or scene: the limits are applied in the setter, so pitch() already
    // returns the kept value.
    pt::AudioChannel c;
    for (auto [asked, kept] : table) {
        c.setPitch(asked);
        EXPECT_EQ(c.pitch(), kept) << asked;
    }
}

TEST(Channel, ACopyKeepsTheSettingsButNotTheSound) {
    Table t;
    pt::AudioChannel& original = t.channel(kGroupEffects);
    original.setClip(tone(4800));
    original.setLoop(true);
    original.setMute(true);
    original.setPitch(1.25f);
    original.play();
    pt::Object* copy = pt::instantiate(*original.object(), &t.scene.root());
    auto* c = copy->get<pt::AudioChannel>();
    EXPECT_EQ(c->clip(), original.clip());
    EXPECT_EQ(c->output(), original.output());
    EXPECT_TRUE(c->loop());
    EXPECT_TRUE(c->mute());
    EXPECT_EQ(c->pitch(), 1.25f);
    // The original has been asked to play, yet its copy starts idle. From then on each has a
    // playback state of its own, so stopping the original leaves the copy playing.
    EXPECT_FALSE(c->isPlaying());
    c->play();
    EXPECT_TRUE(c->isPlaying());
    original.stop();
    EXPECT_TRUE(c->isPlaying());
}

// A clip still decoding in the background: what the channel was asked to play
// waits for it, then starts from its beginning on the first frame it is ready.
TEST(Channel, ASoundWhoseClipIsStillDecodingStartsWhenItIsReady) {
    for (bool oneShot : {false, true}) {
        SCOPED_TRACE(oneShot ? "one-shot" : "own clip");
        Table t;
        pt::AudioChannel& c = t.channel(kGroupEffects);
        auto pending = std::make_shared<pt::Clip>();
        pending->loaded.store(false);
        if (oneShot) {
            c.playOneShot(pending);
        } else {
            c.setClip(pending);
            c.play();
            EXPECT_TRUE(c.isPlaying()) << "asked to, and on its way";
        }
        t.scene.advance(0.1);
        EXPECT_TRUE(silent(t.render(4800), 0, 4800));

        // The samples go in before the flag is raised. A reader on another thread that sees
        // `loaded` as true must also find the samples in place.
        pending->pcm = tone(4800, 0.5)->pcm;
        pending->loaded.store(true);
        // Rendering alone does not pick up the finished clip. The waiting sound starts in the
        // scene's advance(), so the frames rendered before it stay silent.
        EXPECT_TRUE(silent(t.render(480), 0, 480)) << "nothing starts between frames";
        t.scene.advance(1.0 / 60);
        const auto out = t.render(4800);
        // Frame 300 lies past the 240-frame fade-in, so the output can be compared with the same
        // frame of the clip directly.
        EXPECT_NEAR(out[2 * 300], tone(4800, 0.5)->sample(300, 0), 1e-3)
            << "from its start, past the fade-in";
        EXPECT_NEAR(levelDb(out, kSettle, 4800), -6.02, 0.1);
    }
}

// One-shots asked of a channel before it is in the running scene are held for it.
TEST(Channel, AOneShotAskedBeforeTheChannelIsActiveSoundsWhenItIs) {
    Table t;
    // The page starts inactive, which keeps the channel below it out of the running scene until
    // setActive(true).
    pt::Object* page = t.scene.root().addChild("page", false);
    auto* c = page->addChild("channel")->add<pt::AudioChannel>();
    c->setOutput(t.scene.audio().group(kGroupEffects));
    c->playOneShot(tone(4800, 0.5));
    EXPECT_TRUE(silent(t.render(4800), 0, 4800));
    page->setActive(true);
    EXPECT_EQ(c->oneShots().size(), 1u);
    // The shot is exactly as long as this render. Had the silent render before used up its frames,
    // nothing would be left to hear; half scale reads 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(levelDb(t.render(4800), kSettle, 4800), -6.02, 0.1);
}
