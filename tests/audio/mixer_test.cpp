// The game's mixers: which parameter governs which channel, how levels combine,
// and what an unknown name does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "AudioFixture.h"
#include "platform/Log.h"

using namespace audiotest;

namespace {

// Sends a looping full-scale tone through one mixer group at a time and measures how loud it
// arrives. heardThrough() does the playing and measuring, and the tests set parameters first and
// compare its result with the expected level in dB, or with exact zeros where a level counts as
// off. Other tests cover reading levels back, unknown names, channels without a route and an idle
// engine. The order of this list matters: kTableGroups skips its first two entries, so master and
// effects must stay in front.
const std::vector<std::string_view> kEveryGroup = {
    kGroupMaster,      kGroupEffects,     kGroupTable,       kGroupMusic1,
    kGroupMusic2,      kGroupStage,       kGroupFigurine[0], kGroupFigurine[1],
    kGroupFigurine[2], kGroupFigurine[3], kGroupFigurine[4], kGroupFigurine[5]};
// Everything the table plays: not the interface's effects.
const std::vector<std::string_view> kTableGroups(kEveryGroup.begin() + 2, kEveryGroup.end());

constexpr size_t kSettle = 1200;   // past every ramp
// Serves as clip length and as measuring window. Whole periods make the loop seamless and keep the
// measured level independent of the starting phase.
constexpr size_t kMeasure = 4800;  // 100 periods of the tone

// The level a looping full-scale tone reaches through `group`, once every ramp is over.
double heardThrough(Table& t, std::string_view group, bool* exactSilence = nullptr) {
    pt::AudioChannel& c = t.channel(group);
    c.setClip(tone(kMeasure));
    c.setLoop(true);
    c.play();
    auto out = t.render(kSettle + kMeasure);
    // Stops the tone and renders its fade away, so that the next measurement on the same table
    // starts from silence.
    c.stop();
    t.render(kSettle);
    // Reported apart from the level, because a switched-off group must give true zeros and not
    // merely a very quiet tone.
    if (exactSilence) *exactSilence = silent(out, kSettle, kSettle + kMeasure);
    return levelDb(out, kSettle, kSettle + kMeasure);
}

// One parameter and the groups it is expected to move. Groups not listed must stay at 0 dB.
struct Governs {
    const char* mixer;
    const char* parameter;
    std::vector<std::string_view> groups;
};

}  // namespace

TEST(Mixer, EachParameterGovernsItsChannelsAndNoOthers) {
    // Pause and alarm levels act on the table's groups only, so the effects and master groups keep
    // their level while those are turned down.
    const std::vector<Governs> table = {
        {"Mixer", "MasterVol", kEveryGroup},
        {"Mixer", "SleepVol", kEveryGroup},
        {"Mixer", "PauseVol", kTableGroups},
        {"Mixer", "AlarmVol", kTableGroups},
        {"Mixer", "SEVol", {kGroupEffects}},
        {"Mixer", "Bvol", {kGroupStage}},
        {"DMixer", "Bmixer", {kGroupStage}},
        {"Mixer", "Cvol", {kGroupMusic1}},
        {"Mixer", "Cvol2", {kGroupMusic2}},
        {"Mixer", "D1vol", {kGroupFigurine[0]}},
        {"Mixer", "D2vol", {kGroupFigurine[1]}},
        {"Mixer", "D3vol", {kGroupFigurine[2]}},
        {"Mixer", "D4vol", {kGroupFigurine[3]}},
        {"Mixer", "D5vol", {kGroupFigurine[4]}},
        {"Mixer", "D6vol", {kGroupFigurine[5]}},
        {"DMixer", "Dmixer",
         std::vector<std::string_view>(kGroupFigurine.begin(), kGroupFigurine.end())},
    };
    for (const Governs& row : table) {
        // -20 dB shows that the level is followed, -80 dB that the bottom of the scale is real
        // silence. Each level gets a new table, so no earlier setting takes part.
        for (float level : {-20.0f, -80.0f}) {
            SCOPED_TRACE(std::string(row.parameter) + " at " + std::to_string(level));
            Table t;
            ASSERT_TRUE(t.mixer(row.mixer).setFloat(row.parameter, level));
            // Groups outside the row are measured as well. That is how a parameter acting on too
            // many channels is caught.
            for (std::string_view group : kEveryGroup) {
                SCOPED_TRACE(std::string(group));
                const bool governed =
                    std::find(row.groups.begin(), row.groups.end(), group) != row.groups.end();
                bool exactSilence = false;
                const double heard = heardThrough(t, group, &exactSilence);
                if (governed && level == -80.0f)
                    EXPECT_TRUE(exactSilence);
                else
                    EXPECT_NEAR(heard, governed ? level : 0.0, 0.1);
            }
        }
    }
}

TEST(Mixer, LevelsAlongTheRouteMultiply) {
    struct Setting {
        const char* mixer;
        const char* parameter;
        float dB;
    };
    struct Row {
        std::vector<Setting> settings;
        std::string_view group;
        double expected;  // -inf: exact silence
    };
    const double silence = -std::numeric_limits<double>::infinity();
    // Gains multiply, so decibels add: -2 - 3 - 4 = -9. One stage at -80 or below silences the
    // whole route, whatever the others say. Levels above 0 amplify, and +6 dB takes the tone to
    // about twice full scale without clipping; 40 is held at kLoudestDb, and NaN counts as
    // silence.
    const std::vector<Row> table = {
        {{{"Mixer", "Bvol", -6}, {"DMixer", "Bmixer", -6}}, kGroupStage, -12},
        {{{"Mixer", "Bvol", -80}, {"DMixer", "Bmixer", 0}}, kGroupStage, silence},
        {{{"Mixer", "Bvol", 0}, {"DMixer", "Bmixer", -80}}, kGroupStage, silence},
        {{{"Mixer", "MasterVol", -10}, {"Mixer", "SEVol", -5}}, kGroupEffects, -15},
        {{{"Mixer", "MasterVol", -2}, {"DMixer", "Dmixer", -3}, {"Mixer", "D2vol", -4}},
         kGroupFigurine[1],
         -9},
        {{{"Mixer", "Cvol2", -100}}, kGroupMusic2, silence},
        {{{"Mixer", "Cvol2", 6}}, kGroupMusic2, 6},
        {{{"Mixer", "Cvol2", 40}}, kGroupMusic2, pt::kLoudestDb},
        {{{"Mixer", "Cvol2", std::numeric_limits<float>::quiet_NaN()}}, kGroupMusic2, silence},
    };
    for (const Row& row : table) {
        Table t;
        std::string trace;
        for (const Setting& s : row.settings) {
            // True means that the name was found. Values beyond the limits and NaN are accepted as
            // well, and their effect shows only in the sound.
            ASSERT_TRUE(t.mixer(s.mixer).setFloat(s.parameter, s.dB));
            trace += std::string(s.parameter) + "=" + std::to_string(s.dB) + " ";
        }
        SCOPED_TRACE(trace);
        bool exactSilence = false;
        const double heard = heardThrough(t, row.group, &exactSilence);
        // Minus infinity only marks the rows that expect silence. They are checked by the exact
        // flag and not by a distance in decibels.
        if (row.expected == silence)
            EXPECT_TRUE(exactSilence);
        else
            EXPECT_NEAR(heard, row.expected, 0.1);
    }
}

TEST(Mixer, ParametersAreReadBackByNameInTheOrderMade) {
    Table t;
    ASSERT_TRUE(t.mixer("Mixer").setFloat("Cvol", -80));
    ASSERT_TRUE(t.mixer("DMixer").setFloat("Bmixer", -12.5f));
    // Starts at a value that differs from the expected one, so a getFloat() that wrote nothing
    // would be noticed.
    float dB = 1;
    EXPECT_TRUE(t.mixer("DMixer").getFloat("Bmixer", dB));
    EXPECT_EQ(dB, -12.5f);

    using Levels = std::vector<std::pair<std::string, float>>;
    // The list keeps the order in which the parameters were made. Setting one changes its value in
    // place and does not move it.
    EXPECT_EQ(t.mixer("Mixer").parameters(), (Levels{{"MasterVol", 0},
                                                     {"SleepVol", 0},
                                                     {"SEVol", 0},
                                                     {"PauseVol", 0},
                                                     {"AlarmVol", 0},
                                                     {"Cvol", -80},
                                                     {"Cvol2", 0},
                                                     {"Bvol", 0},
                                                     {"D1vol", 0},
                                                     {"D2vol", 0},
                                                     {"D3vol", 0},
                                                     {"D4vol", 0},
                                                     {"D5vol", 0},
                                                     {"D6vol", 0}}));
    EXPECT_EQ(t.mixer("DMixer").parameters(), (Levels{{"Bmixer", -12.5f}, {"Dmixer", 0}}));

    // Building the mixers again leaves the levels alone.
    buildGameMixers(t.scene.audio());
    // A second build must neither reset -12.5 to 0 nor add the parameters again, and the count
    // below shows that the mixers are not doubled either.
    EXPECT_EQ(t.mixer("DMixer").parameters(), (Levels{{"Bmixer", -12.5f}, {"Dmixer", 0}}));
    EXPECT_EQ(t.scene.audio().mixers().size(), 2u);
}

TEST(Mixer, AnUnknownNameChangesNothingAndIsLoggedOnce) {
    Table t;
    const auto before = t.mixer("Mixer").parameters();
    // "Dmixer" lives on the figurine mixer, not the main one.
    EXPECT_FALSE(t.mixer("Mixer").setFloat("Dmixer", -80));
    EXPECT_FALSE(t.mixer("Mixer").setFloat("Dmixer", -80));
    // A failed read must leave the caller's variable alone, so the 7 has to survive.
    float dB = 7;
    EXPECT_FALSE(t.mixer("Mixer").getFloat("Dmixer", dB));
    EXPECT_EQ(dB, 7);
    EXPECT_EQ(t.mixer("Mixer").parameters(), before);
    EXPECT_NEAR(heardThrough(t, kGroupFigurine[0]), 0.0, 0.1);

    const auto lines = pt::logLines();
    // Two failed writes and one failed read of the same name share a single log line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Mixer/Dmixer") != l.npos; }),
              1);
}

TEST(Mixer, UnknownGroupsAndUnroutedChannels) {
    Table t;
    // A group is found by its full path, mixer name included. "Stage" alone finds nothing, and the
    // groups called Stage on the two mixers are different ones.
    EXPECT_EQ(t.scene.audio().group("Mixer/Nowhere"), pt::kNoGroup);
    EXPECT_EQ(t.scene.audio().group("Stage"), pt::kNoGroup);
    EXPECT_NE(t.scene.audio().group("DMixer/Stage"), t.scene.audio().group(kGroupStage));
    // A channel routed nowhere plays straight to the output, under no parameter.
    t.mixer("Mixer").setFloat("MasterVol", -80);
    // The unknown path gives the channel no group, so even a master level of -80 dB does not reach
    // it and the tone arrives at 0 dB.
    EXPECT_NEAR(heardThrough(t, "Mixer/Nowhere"), 0.0, 0.1);
}

TEST(Mixer, RenderWithNothingPlayingIsSilence) {
    pt::AudioEngine bare;
    // Filled with ones, so the check passes only if render() overwrites the buffer with zeros
    // instead of adding to it or leaving it untouched. The 2000 floats are 1000 stereo frames.
    std::vector<float> out(2000, 1.0f);
    bare.render(out.data(), 1000);
    EXPECT_TRUE(silent(out, 0, 1000));
}
