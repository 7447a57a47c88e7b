// Each pack's full table heard at the default levels: its stage, its music's
// table mix and its six figurines, each from its place on the stage as the
// table pans them, the short and middle ones playing more often than the game
// lets them. The engine's linear sum keeps under -1 dBFS,
// so the speakers' limiter never acts on a normal table, and what the speakers
// get sits between -20 and -16 LUFS.
#include <gtest/gtest.h>

#include <cstdio>

#include "Measure.h"
#include "game/table/FigurineKinds.h"
#include "platform/Scene.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/SoftLimit.h"
#include "platform/audio/Vorbis.h"
#include "scene/MixerLayout.h"
#include "state/Catalogue.h"
#include "table/StageLayouts.h"
#include "table/StagePlaces.h"

namespace {

std::shared_ptr<pt::Clip> asset(const std::string& name) {
    return pt::loadClip(PLUMTIK_BINARY_DIR "/assets/" + name + ".ogg");
}

struct FullTable {
    pt::Scene scene;
    struct Place {
        pt::AudioChannel* channel;
        std::shared_ptr<pt::Clip> clips[2];
    };
    std::vector<Place> oneShots;

    explicit FullTable(int pack) {
        buildGameMixers(scene.audio());
        scene.start();
        const std::vector<std::string> codes = packCodes(pack);
        loop(kGroupStage, codes[0] + "cp");
        loop(kGroupMusic2, codes[1] + "cp2");
        for (size_t k = 0; k < 6; ++k) {
            const std::string& code = codes[2 + k];
            const int number = std::stoi(code.substr(1));
            const float pan = placePan(float(kStagePlaces[size_t(pack)][k].x));
            if (!kShortFigurines[size_t(number)] && !kMiddleFigurines[size_t(number)]) {
                loop(kGroupFigurine[k], code + "cp1", pan);
                continue;
            }
            oneShots.push_back(
                {channel(kGroupFigurine[k], pan), {asset(code + "cp1"), asset(code + "cp2")}});
            EXPECT_TRUE(oneShots.back().clips[0] && oneShots.back().clips[1]) << code;
        }
    }

    pt::AudioChannel* channel(std::string_view group, float pan = 0) {
        auto* c = scene.root()
                      .addChild("place" + std::to_string(scene.root().childCount()))
                      ->add<pt::AudioChannel>();
        c->setOutput(scene.audio().group(group));
        c->setPan(pan);
        return c;
    }
    void loop(std::string_view group, const std::string& name, float pan = 0) {
        auto clip = asset(name);
        ASSERT_TRUE(clip) << name;
        pt::AudioChannel* c = channel(group, pan);
        c->setClip(clip);
        c->setLoop(true);
        c->play();
    }

    // Each one-shot place plays every 6 s, the places 1.7 s apart, both sounds in turn.
    std::vector<float> render(double seconds) {
        const size_t block = 512, total = size_t(seconds * pt::kMixRate);
        std::vector<float> out(2 * total);
        for (size_t at = 0; at < total; at += block) {
            for (size_t p = 0; p < oneShots.size(); ++p) {
                const double t = double(at) / pt::kMixRate - 1.0 - 1.7 * double(p);
                const int turn = int(std::floor(t / 6.0));
                if (t >= 0 && t - 6.0 * turn < double(block) / pt::kMixRate &&
                    oneShots[p].clips[turn % 2])
                    oneShots[p].channel->playOneShot(oneShots[p].clips[turn % 2]);
            }
            scene.audio().render(&out[2 * at], std::min(block, total - at));
        }
        return out;
    }
};

TEST(AssetTableMix, EveryPacksFullTableStaysUnderTheCeilingAndInItsLoudness) {
    for (int pack = 1; pack <= kPackCount; ++pack) {
        FullTable table(pack);
        std::vector<float> sum = table.render(60.0);
        float peak = 0;
        for (float x : sum) peak = std::max(peak, std::abs(x));
        EXPECT_LE(20 * std::log10(peak), -1.0) << "pack " << pack << ": the linear sum";
        pt::softLimit(sum.data(), sum.size());  // what --audio-out records
        double lufs = measure::integratedLoudness(sum.data(), sum.size() / 2);
        EXPECT_GE(lufs, -20.0) << "pack " << pack;
        EXPECT_LE(lufs, -16.0) << "pack " << pack;
        std::printf("pack %2d: peak %.1f dBFS, %.1f LUFS\n", pack, 20 * std::log10(peak), lufs);
    }
}

}  // namespace
