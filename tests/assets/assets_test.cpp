// The generated set in build/assets: every name there and loadable, pictures
// at their sizes, sounds at their class's loudness under the true-peak ceiling,
// never stopping dead, seamless where they loop, within their durations, and
// the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <thread>

#include "Measure.h"
#include "game/table/FigurineKinds.h"
#include "platform/PictureFile.h"
#include "platform/Resources.h"
#include "platform/Storage.h"
#include "tools/assetgen/Dsp.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Inventory.h"
#include "tools/assetgen/StagePlaces.h"

namespace {

using assetgen::Asset;
using assetgen::SoundClass;

const std::string kAssetDir = PLUMTIK_BINARY_DIR "/assets";
// How far a loop's join may bend past the sharpest bend around it, in dB: at
// most twice as sharply, so a kink of the coding's error passes, a step does not.
constexpr double kSeamToleranceDb = 6;

class GeneratedSet : public ::testing::Test {
protected:
    // One loader for the suite: it keeps what it loaded, and the set is large.
    static void SetUpTestSuite() { resources = new pt::Resources("", kAssetDir); }
    static void TearDownTestSuite() { delete resources; }
    static std::shared_ptr<const pt::Clip> clip(const std::string& name) {
        return resources->clip(name);
    }
    static pt::Resources* resources;
};
pt::Resources* GeneratedSet::resources = nullptr;

TEST(AssetInventory, NamesAreUniqueAndCoverTheGame) {
    std::set<std::string> names;
    for (const Asset& a : assetgen::inventory()) EXPECT_TRUE(names.insert(a.name).second) << a.name;
    for (const char* name :
         {"B00",        "B12v",         "Col_12",    "C99p",         "C00v",     "C12",
          "D00",        "D72a",         "D01v",      "Col_CD72",     "D07_card", "Pack12",
          "canbuy",     "cantbuy",      "deadB",     "liveB",        "notget",   "UnlockButton",
          "ADable_Jpn", "NOAD_Kor",     "face2",     "Toy5_coinpop", "TitleBG",  "Logo",
          "AppIcon",    "SliderHandle", "IconStage", "MusicPlayer",  "B12cp",    "C00cp",
          "C12cp2",     "D72cp2",       "newitem",   "dial5",        "toy3_4",   "toy5_6",
          "AdArt3",     "AdJingle3",    "AdTag",     "AdRing",       "AdClose",  "AdCheck",
          "AdBar"})
        EXPECT_TRUE(names.count(name)) << name;
    for (const char* absent : {"B00cp", "C00cp2", "C99cp", "D00cp1", "toy3_5", "dial6"})
        EXPECT_FALSE(names.count(absent)) << absent;
}

TEST(AssetFigurineKinds, FollowWhatEachFigurineIs) {
    struct Case {
        int number;
        bool isShort, isMiddle;
    };
    const Case cases[] = {
        {4, false, false},   // wall clock: ticks on
        {12, false, false},  // puddle: rain
        {15, false, false},  // frying: sizzles on
        {37, true, false},   // hand bell: one ring
        {72, true, false},   // mouse click
        {67, false, true},   // telephone: rings for a few seconds
        {6, false, true},    // a car passing
        {27, true, true},    // gull: calls often
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kShortFigurines[c.number], c.isShort) << c.number;
        EXPECT_EQ(kMiddleFigurines[c.number], c.isMiddle) << c.number;
    }
    EXPECT_FALSE(kShortFigurines[0]);
    EXPECT_FALSE(kMiddleFigurines[0]);
}

TEST(AssetStagePlaces, DecorationsUnderAFigurineAreRefused) {
    struct Case {
        int stage;
        double x, y, w, h;
        bool under;
    };
    const Case cases[] = {
        {0, 25, 1325, 190, 200, true},    // the fern that stood under place 4
        {0, 30, 1560, 200, 210, false},   // the same fern out on the floor
        {0, 315, 1110, 60, 60, false},    // touching place 4's square from the right
        {11, 380, 340, 320, 150, true},   // the tavern's sign where place 1 hangs
        {12, 580, 935, 160, 124, false},  // a note pinned in the gap of the office
    };
    for (const Case& c : cases) {
        bool refused = false;
        try {
            assetgen::keepClear(c.stage, c.x, c.y, c.w, c.h);
        } catch (const std::logic_error&) {
            refused = true;
        }
        EXPECT_EQ(refused, c.under) << "stage " << c.stage << " at " << c.x << ", " << c.y;
    }
}

// The string's loop holds more than its delay line (a damping average, a
// tuning all-pass); left out, high notes go flat against the band.
TEST(AssetInstruments, PluckedStringsAreInTune) {
    for (double hz : {110.0, 440.0, 1318.5, 2093.0}) {
        assetgen::Rng rng(7);
        assetgen::Mono m = assetgen::pluck(hz, 0.8, 0.6, rng, 0.998);
        auto correlation = [&](int lag) {
            double sum = 0;
            for (int i = 2000; i < 30000; ++i) sum += double(m[i]) * m[i + lag];
            return sum;
        };
        const double expected = assetgen::kRate / hz;
        int best = int(expected * 0.9);
        for (int lag = best; lag <= int(expected * 1.1) + 1; ++lag)
            if (correlation(lag) > correlation(best)) best = lag;
        double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
        double period = best + 0.5 * (a - c) / (a - 2 * b + c);
        EXPECT_NEAR(1200 * std::log2(expected / period), 0.0, 3.0) << hz << " Hz, in cents";
    }
}

// Small clips with the faults the set's checks once let through, each caught by the measure that
// took over.
std::shared_ptr<const pt::Clip> synthetic(
    double seconds, const std::function<std::pair<double, double>(size_t)>& sample) {
    std::vector<float> samples(2 * size_t(seconds * pt::kMixRate));
    for (size_t i = 0; i < samples.size() / 2; ++i) {
        const auto [left, right] = sample(i);
        samples[2 * i] = float(left), samples[2 * i + 1] = float(right);
    }
    return pt::makeClip(samples);
}

TEST(AssetMeasures, CatchTheFaultsTheOldChecksMissed) {
    const double rate = pt::kMixRate;
    auto tone = [&](size_t i, double amplitude) {
        return amplitude * std::sin(2 * M_PI * 1000 * double(i) / rate);
    };

    // A click at the join, with a louder transient half a second away. The old
    // check compared the join with the largest step anywhere in the clip.
    const auto clicking = synthetic(1.0, [&](size_t i) {
        const double v = 0.2 * std::sin(2 * M_PI * 3 * double(i) / rate) + 0.01 * double(i) / rate +
                         (i == 24000 ? 0.1 : 0);
        return std::pair{v, v};
    });
    float largest = 0;
    const std::vector<float> clicks = clicking->stereo();
    for (size_t i = 1; i < clicking->frames(); ++i)
        largest = std::max(largest, std::abs(clicks[2 * i] - clicks[2 * i - 2]));
    EXPECT_LE(std::abs(clicks[0] - clicks[2 * clicking->frames() - 2]), largest) << "the old check";
    EXPECT_GT(measure::seamExcessDb(*clicking), kSeamToleranceDb + 20);

    // A 32 dB fall in the middle of a 5 ms window: a fixed grid of windows reads
    // it across two, as 29 dB.
    const size_t fallAt = size_t(0.1025 * rate);
    const auto falling = synthetic(0.2, [&](size_t i) {
        const double v = tone(i, i < fallAt ? 0.5 : 0.5 * std::pow(10, -32.0 / 20));
        return std::pair{v, v};
    });
    const std::vector<double> grid = measure::windowLevels(*falling);
    double gridFall = 0;
    for (size_t k = 0; k + 1 < grid.size(); ++k)
        gridFall = std::max(gridFall, grid[k] - grid[k + 1]);
    EXPECT_LT(gridFall, 30) << "the old check";
    EXPECT_GT(measure::steepestFall(*falling, false).dB, 31);

    // The right side 4 dB louder; a tap answered after 50 ms of digital
    // silence; a loop silent between its strokes.
    const auto leaning = synthetic(0.5, [&](size_t i) {
        return std::pair{tone(i, 0.3), tone(i, 0.3 * std::pow(10, 4.0 / 20))};
    });
    EXPECT_NEAR(measure::balanceDb(*leaning, 0, leaning->frames()), 4.0, 0.01);
    const auto late = synthetic(0.5, [&](size_t i) {
        return std::pair{i < 2400 ? 0.0 : tone(i, 0.3), i < 2400 ? 0.0 : tone(i, 0.3)};
    });
    EXPECT_NEAR(measure::onsetSeconds(*late), 0.05, 0.001);
    const auto strokes = synthetic(1.0, [&](size_t i) {
        const double v =
            (i % 24000) < 18000 ? tone(i, 0.3) * std::sin(M_PI * double(i % 24000) / 18000) : 0.0;
        return std::pair{v, v};
    });
    EXPECT_LT(measure::quietestDb(*strokes), -200);
}

TEST_F(GeneratedSet, EveryPictureLoadsAtItsSize) {
    for (const Asset& a : assetgen::inventory()) {
        if (!a.isPicture) continue;
        auto sprite = resources->sprite(a.name);
        ASSERT_TRUE(sprite) << a.name << " is missing or unreadable in " << kAssetDir;
        assetgen::PictureSize size = assetgen::pictureSize(a.group);
        EXPECT_EQ(sprite->width(), size.width) << a.name;
        EXPECT_EQ(sprite->height(), size.height) << a.name;
    }
}

TEST_F(GeneratedSet, PopFramesAreVisiblyDifferent) {
    for (int n = 1; n <= 72; ++n) {
        char code[8];
        std::snprintf(code, sizeof code, "D%02d", n);
        auto still = resources->sprite(code), pop = resources->sprite(std::string(code) + "a");
        ASSERT_TRUE(still && pop) << code;
        auto stillPixels = still->pixels(), popPixels = pop->pixels();
        ASSERT_TRUE(stillPixels && popPixels) << code;
        const auto &a = stillPixels->pixels, &b = popPixels->pixels;
        ASSERT_EQ(a.size(), b.size());
        size_t covered = 0, changed = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            covered += a[i + 3] > 64;
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
            changed += most > 48;
        }
        // A fifth of what the figurine covers looks different when it pops.
        EXPECT_GT(changed * 5, covered) << code << ": " << changed << " of " << covered;
    }
}

TEST_F(GeneratedSet, EverySoundLoadsWithinItsDuration) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture) continue;
        const auto sound = clip(a.name);
        ASSERT_TRUE(sound) << a.name << " is missing or unreadable in " << kAssetDir;
        const assetgen::SoundClassInfo& cls = assetgen::soundClass(a.sound);
        EXPECT_GE(sound->seconds(), cls.minSeconds) << a.name;
        EXPECT_LE(sound->seconds(), cls.maxSeconds) << a.name;
    }
}

TEST_F(GeneratedSet, EverySoundIsAtItsClassLoudnessUnderTheCeiling) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture || !clip(a.name)) continue;
        double truePeak = 0, lufs = measure::loudness(*clip(a.name), &truePeak);
        const assetgen::SoundClassInfo& cls = assetgen::soundClass(a.sound);
        EXPECT_NEAR(lufs, cls.lufs, 1.0) << a.name << " in class " << cls.name;
        EXPECT_LE(truePeak, std::min(assetgen::kPeakCeilingDb, cls.peakDb)) << a.name << " (dBTP)";
    }
}

// A sound cut to silence clicks. Over 5 ms windows starting every millisecond
// its level never falls by more than 30 dB from one window to the next while it
// is within 40 dB of its loudest (a loop across its seam too), and a one-shot
// ends 40 dB under its loudest window.
TEST_F(GeneratedSet, NoSoundStopsDead) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture || !clip(a.name)) continue;
        const bool loops = assetgen::soundClass(a.sound).loops;
        const measure::Fall fall = measure::steepestFall(*clip(a.name), loops);
        EXPECT_LE(fall.dB, 30) << a.name << " falls " << fall.dB << " dB at " << fall.atSeconds
                               << " s";
        if (!loops) {
            const std::vector<double> level = measure::windowLevels(*clip(a.name));
            ASSERT_GE(level.size(), 2u) << a.name;
            EXPECT_LE(level.back(), *std::max_element(level.begin(), level.end()) - 40)
                << a.name << " ends while still sounding";
        }
    }
}

// The join bends hardly more sharply than the sound does within 200 ms of it.
TEST_F(GeneratedSet, LoopsAreSeamless) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture || !assetgen::soundClass(a.sound).loops) continue;
        const auto sound = clip(a.name);
        ASSERT_TRUE(sound) << a.name;
        EXPECT_LE(measure::seamExcessDb(*sound), kSeamToleranceDb)
            << a.name << "'s join stands out (dB)";
    }
}

// The table never drops to digital silence: every loop carries a bed of room tone.
TEST_F(GeneratedSet, LoopsNeverFallSilent) {
    for (const Asset& a : assetgen::inventory()) {
        const assetgen::SoundClassInfo& cls = assetgen::soundClass(a.sound);
        if (a.isPicture || !cls.loops || !clip(a.name)) continue;
        EXPECT_GE(measure::quietestDb(*clip(a.name)), cls.lufs - 45)
            << a.name << "'s quietest 50 ms (dBFS)";
    }
}

// Stages and effects sit in the middle: neither side louder over the whole sound.
TEST_F(GeneratedSet, StagesAndEffectsSitInTheMiddle) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture || !assetgen::soundClass(a.sound).centred || !clip(a.name)) continue;
        EXPECT_NEAR(measure::balanceDb(*clip(a.name), 0, clip(a.name)->frames()), 0.0, 1.0)
            << a.name << " leans (dB, right over left)";
    }
}

// A tapped figurine answers at once: its sounds start within 10 ms.
TEST_F(GeneratedSet, TappedSoundsStartAtOnce) {
    for (const Asset& a : assetgen::inventory()) {
        if (a.isPicture ||
            (a.sound != SoundClass::FigurineMiddle && a.sound != SoundClass::FigurineShort))
            continue;
        ASSERT_TRUE(clip(a.name)) << a.name;
        EXPECT_LE(measure::onsetSeconds(*clip(a.name)), 0.010) << a.name << " starts late (s)";
    }
}

// The telephone's bell under its 4.5 kHz low pass: above 5 kHz, far under the band below 4 kHz.
TEST_F(GeneratedSet, TheTelephoneIsLowPassed) {
    for (const char* name : {"D67cp1", "D67cp2"}) {
        ASSERT_TRUE(clip(name)) << name;
        EXPECT_GE(measure::brightnessGapDb(*clip(name), 4000, 5000), 12) << name;
    }
}

TEST_F(GeneratedSet, ShortFigurinesHaveTwoDistinctSounds) {
    for (int n = 1; n <= 72; ++n) {
        if (!kShortFigurines[n]) continue;
        char code[8];
        std::snprintf(code, sizeof code, "D%02d", n);
        auto one = clip(std::string(code) + "cp1"), two = clip(std::string(code) + "cp2");
        ASSERT_TRUE(one && two) << code;
        EXPECT_NE(one->pcm, two->pcm) << code;
    }
}

TEST_F(GeneratedSet, TheMusicMixesRunTogether) {
    // Both channels play at once and the mixer picks one: same length, so
    // swapping never jumps.
    for (int n = 1; n <= 12; ++n) {
        char code[8];
        std::snprintf(code, sizeof code, "C%02d", n);
        auto pages = clip(std::string(code) + "cp"), table = clip(std::string(code) + "cp2");
        ASSERT_TRUE(pages && table) << code;
        EXPECT_EQ(pages->frames(), table->frames()) << code;
    }
}

TEST_F(GeneratedSet, GenerationGivesTheSameBytesAgain) {
    // The whole set again, on every core as the build makes it, in a process of its
    // own (as CTest runs each test): anything that threads share while they draw or
    // synthesise, such as the synthesiser's one-time set-up, shows as a file that differs.
#ifdef PLUMTIK_ASSETS_BORROWED
    GTEST_SKIP() << "the set was made by another build (PLUMTIK_ASSETS_DIR), whose test this is";
#endif
    const std::filesystem::path again = std::filesystem::path(testing::TempDir()) /
                                        ("plumtik-assets-again-" + std::to_string(::getpid()));
    std::filesystem::remove_all(again);
    std::filesystem::create_directories(again);
    std::vector<const Asset*> all;
    for (const Asset& a : assetgen::inventory()) all.push_back(&a);
    const unsigned jobs = std::max(2u, std::thread::hardware_concurrency());
    EXPECT_TRUE(assetgen::generateInto(again.string(), all, jobs, {}).empty());
    for (const Asset* a : all) {
        auto onDisk = pt::readFile(kAssetDir + "/" + a->file());
        ASSERT_TRUE(onDisk) << a->name;
        EXPECT_TRUE(pt::readFile((again / a->file()).string()) == *onDisk)
            << a->name << " differs from the build's copy";
    }
    std::filesystem::remove_all(again);
}

// The whole set is what a phone downloads once (and the desktop installs).
TEST_F(GeneratedSet, WholeSetFitsTheBudget) {
    uintmax_t pictures = 0, sounds = 0;
    for (const Asset& a : assetgen::inventory())
        (a.isPicture ? pictures : sounds) += std::filesystem::file_size(kAssetDir + "/" + a.file());
    EXPECT_LE(pictures + sounds, 15'000'000u)
        << "a phone's download budget: pictures " << pictures << " bytes, sounds " << sounds;
}

// Each picture is stored in its group's format, and what the game decodes is the
// drawing: exactly where lossless, and where lossy, close enough that nothing
// shows at full size, its alpha exact either way. (Over the shown pixels,
// weighted by alpha, the set's lossy pictures come to 33 to 55 dB of peak
// signal-to-noise, with nothing seen side by side; a coarser quality or a
// garbled plane falls under 32.)
// One picture of every group, drawn again here.
TEST_F(GeneratedSet, PicturesDecodeToTheirDrawing) {
    std::set<int> groups;
    for (const Asset& a : assetgen::inventory()) {
        if (!a.isPicture || !groups.insert(int(a.group)).second) continue;
        const assetgen::PictureFormat format = assetgen::pictureFormat(a.group);
        const std::string path = kAssetDir + "/" + a.file();
        auto start = pt::readFile(path);
        ASSERT_TRUE(start) << a.name;
        EXPECT_EQ(start->compare(0, 4, format == assetgen::PictureFormat::Png ? "\x89PNG" : "RIFF"),
                  0)
            << a.name;
        auto decoded = pt::decodePicture(path);
        const pt::Picture drawn = assetgen::draw(a)->picture();
        ASSERT_TRUE(decoded) << a.name;
        ASSERT_EQ(decoded->pixels.size(), drawn.pixels.size()) << a.name;
        double squares = 0;
        size_t shown = 0, alphaOff = 0, colourOff = 0;
        for (size_t i = 0; i < drawn.pixels.size(); i += 4) {
            alphaOff += drawn.pixels[i + 3] != decoded->pixels[i + 3];
            if (drawn.pixels[i + 3] == 0)
                continue;  // the colour of what is never seen is the coder's
            ++shown;
            for (size_t c = 0; c < 3; ++c) {
                const double d = (int(drawn.pixels[i + c]) - int(decoded->pixels[i + c])) *
                                 drawn.pixels[i + 3] / 255.0;
                squares += d * d;
                colourOff += drawn.pixels[i + c] != decoded->pixels[i + c];
            }
        }
        EXPECT_EQ(alphaOff, 0u) << a.name;
        if (format != assetgen::PictureFormat::Lossy) {
            EXPECT_EQ(colourOff, 0u) << a.name << " is stored lossless";
        } else if (squares > 0) {
            EXPECT_GT(10 * std::log10(255.0 * 255.0 * 3 * double(shown) / squares), 32.0) << a.name;
        }
    }
}

}  // namespace
