// The table heard: a run with --audio-out, the sliders moved through the script
// driver, and the rendered sound compared with the clips at their levels.
#include <cmath>

#include "HeardLevels.h"
#include "TablePlay.h"
#include "platform/audio/AudioEngineImpl.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Vorbis.h"
#include "table/StageLayouts.h"
#include "table/StagePlaces.h"

namespace {

using ClipPtr = std::shared_ptr<pt::Clip>;

ClipPtr asset(const std::string& name) {
    return pt::loadClip(PLUMTIK_BINARY_DIR "/assets/" + name + ".ogg");
}

struct Part {
    ClipPtr clip;
    float dB;
    float pan = 0;
};

// A stretch of the rendered run, in frames of the sound file.
struct Span {
    size_t from, to;
};

// What the span should hold: every part's clip, looping from `start`, at its level and pan.
std::vector<float> expectedIn(Span s, size_t start, const std::vector<Part>& parts) {
    std::vector<float> out(2 * (s.to - s.from), 0.0f);
    for (const Part& p : parts) {
        const float gain = std::pow(10.0f, p.dB / 20);
        const pt::Sides sides = pt::panGains(p.pan);
        const size_t frames = p.clip->frames();
        for (size_t f = s.from; f < s.to; ++f)
            for (int ch = 0; ch < 2; ++ch)
                out[2 * (f - s.from) + ch] += gain * (ch ? sides.right : sides.left) *
                                              p.clip->sample((f - start) % frames, ch);
    }
    return out;
}

double energy(const float* a, size_t n) {
    double e = 0;
    for (size_t i = 0; i < n; ++i) e += double(a[i]) * a[i];
    return e;
}

// How far the heard span is from the expected one, in dB below the expected.
double mismatchDb(const Heard& heard, Span s, const std::vector<float>& expected) {
    double diff = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        double d = double(heard.samples[2 * s.from + i]) - expected[i];
        diff += d * d;
    }
    return 10 * std::log10(std::max(diff, 1e-30) / energy(expected.data(), expected.size()));
}

}  // namespace

TEST_F(TablePlay, TheStageTheMusicAndALoopingFigurineAreHeardAtTheirLevels) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Slot[1] = "D02";
    r.Slot[7] = "B03";
    r.Slot[8] = "C05";
    prepare(r);
    options.audioOut = file("table.wav");
    const std::string sliders = "\ndrag Main/Volume/VolumePanel/Window/";
    // Past the opening's ramp; the effects off so that only the table sounds.
    const std::string settings = "\ndrag UI/Setting/Window/";
    step("wait 3.2\ntap UI/Navigation/SettingButton\nwait 0.5" + settings +
         "SES -40\ntap UI/Setting/Window/Close" + "\ntap Main/VolumeButton\nwait 0.5" + sliders +
         "BvolS -20" + sliders + "D1volS -20\nwait 0.2");
    auto span = [&](const std::string& lines) {
        step(lines + "\nwait 0.2");  // every level has glided to its new value
        size_t from = size_t(std::lround(session->scene().time() * pt::kMixRate));
        step("wait 1.5");
        return Span{from, size_t(std::lround(session->scene().time() * pt::kMixRate))};
    };
    const Span musicAlone = span("");
    const Span stageAtMinus10 = span(sliders + "CvolS -40" + sliders + "BvolS -10");
    const Span figurineAtMinus6 = span(sliders + "BvolS -20" + sliders + "D1volS -6");
    const Span bothOff = span(sliders + "D1volS -20");
    const Span masterOff = span(
        "\ntap Main/Volume/VolumePanel/Window/Close\ntap UI/Navigation/SettingButton\nwait 0.2" +
        settings + "MasterS -25");
    std::string why;
    ASSERT_TRUE(session->finish(why)) << why;

    auto heard = loadHeard(file("table.wav"));
    ASSERT_TRUE(heard);
    ASSERT_GE(heard->frames(), masterOff.to);
    ClipPtr stage = asset("B03cp"), page = asset("C05cp"), table = asset("C05cp2"),
            loop = asset("D02cp1");
    ASSERT_TRUE(stage && page && table && loop);

    // The three started together when the table opened; find that frame from the music.
    size_t start = 0;
    double best = 1e30;
    const Span probe{musicAlone.from, musicAlone.from + 4800};
    for (size_t s = 0; s < 12000; ++s) {
        double e = mismatchDb(*heard, probe, expectedIn(probe, s, {{table, 0}}));
        if (e < best) best = e, start = s;
    }

    EXPECT_LT(mismatchDb(*heard, musicAlone, expectedIn(musicAlone, start, {{table, 0}})), -60)
        << "the table plays the music's second clip (\"Cvol2\") at 0 dB";
    EXPECT_GT(mismatchDb(*heard, musicAlone, expectedIn(musicAlone, start, {{page, 0}})), -20)
        << "and not its first, which the page music plays";
    EXPECT_LT(mismatchDb(*heard, stageAtMinus10,
                         expectedIn(stageAtMinus10, start, {{stage, -10}, {table, -40}})),
              -60);
    // Place 1 of the restaurant stands left of the middle, and is heard there.
    const float place1 = placePan(float(kStagePlaces[3][0].x));
    EXPECT_LT(place1, -0.5f);
    EXPECT_LT(mismatchDb(*heard, figurineAtMinus6,
                         expectedIn(figurineAtMinus6, start, {{loop, -6, place1}, {table, -40}})),
              -60);
    EXPECT_LT(mismatchDb(*heard, bothOff, expectedIn(bothOff, start, {{table, -40}})), -60)
        << "at their off values the stage and the place are silent, not at -20 dB";
    EXPECT_EQ(energy(&heard->samples[2 * masterOff.from], 2 * (masterOff.to - masterOff.from)), 0)
        << "the master's off value silences everything";
}

namespace {

// Each side's power over a span.
struct Power {
    double left = 0, right = 0;
    double sumDb() const { return 10 * std::log10(left + right); }
    double leanDb() const { return 10 * std::log10(right / left); }
};
Power powerOf(const Heard& c, Span s) {
    Power p;
    for (size_t f = s.from; f < s.to; ++f) {
        p.left += double(c.samples[2 * f]) * c.samples[2 * f];
        p.right += double(c.samples[2 * f + 1]) * c.samples[2 * f + 1];
    }
    return p;
}

// The sharpest bend of the sound in a span (where a click would show).
double sharpestBend(const Heard& c, Span s) {
    double most = 0;
    for (size_t f = s.from + 1; f + 1 < s.to; ++f)
        for (size_t ch = 0; ch < 2; ++ch)
            most =
                std::max(most, std::abs(double(c.samples[2 * (f + 1) + ch]) -
                                        2 * c.samples[2 * f + ch] + c.samples[2 * (f - 1) + ch]));
    return most;
}

}  // namespace

TEST_F(TablePlay, AFigurineIsHeardFromItsPlaceAndGlidesWhenThePlaceMoves) {
    // The washing machine alone, at place 1: left on the basic stage, in the
    // middle on the coast, where the edit mode then moves it.
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Slot[1] = "D31";
    r.Slot[8] = "C99";
    r.BItemList = {"B04"};
    r.Blist[4] = 1;
    prepare(r);
    ASSERT_LT(kStagePlaces[0][0].x, -300);
    ASSERT_EQ(kStagePlaces[4][0].x, 0);
    options.audioOut = file("pan.wav");
    // Past the opening's ramp; the effects and the stage's ambience off, so that only the figurine
    // sounds.
    step(
        "wait 3.2\ntap UI/Navigation/SettingButton\nwait 0.5\ndrag UI/Setting/Window/SES -40\n"
        "tap UI/Setting/Window/Close\ntap Main/VolumeButton\nwait 0.5\ndrag "
        "Main/Volume/VolumePanel/Window/BvolS -20\n"
        "tap Main/Volume/VolumePanel/Window/Close\ntap Main/EditButton\nwait 0.1\ntap "
        "Main/Edit/StageButton\nwait 3.1");
    auto now = [&] { return size_t(std::lround(session->scene().time() * pt::kMixRate)); };
    const ClipPtr fan = asset("D31cp1");
    ASSERT_TRUE(fan);
    const size_t loop = fan->frames();
    const Span left{now() - loop, now()};
    step("tap Main/Edit/EditList/Window/Items/Scroll/Content/B04\nwait 0.05");
    const Span move{left.to, now()};
    step("wait 3.1");
    const Span middle{now() - loop, now()};
    std::string why;
    ASSERT_TRUE(session->finish(why)) << why;

    auto heard = loadHeard(file("pan.wav"));
    ASSERT_TRUE(heard);
    ASSERT_GE(heard->frames(), middle.to);
    const Power atLeft = powerOf(*heard, left), atMiddle = powerOf(*heard, middle);
    EXPECT_LT(atLeft.leanDb(), -6) << "place 1 of the basic stage is heard on the left";
    EXPECT_NEAR(atMiddle.leanDb(), powerOf({fan->stereo()}, {0, loop}).leanDb(), 0.5)
        << "in the middle the clip is heard as it is";
    EXPECT_NEAR(atLeft.sumDb(), atMiddle.sumDb(), 0.5)
        << "both sides together as loud wherever it stands";
    EXPECT_LE(sharpestBend(*heard, move),
              std::max(sharpestBend(*heard, left), sharpestBend(*heard, middle)))
        << "the move glides, with no click";
}
