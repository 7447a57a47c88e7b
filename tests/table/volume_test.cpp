// The volume sliders: levels to the mixer and the record, the off values, the
// restore at creation, and what is heard.
#include <cmath>

#include "TableFixture.h"

namespace {

// Starts at 1000, a level no test here expects, so a parameter that the mixer does not fill in
// fails the comparison.
float level(pt::Scene& scene, const char* mixer, const char* parameter) {
    float dB = 1000;
    scene.audio().mixer(mixer)->getFloat(parameter, dB);
    return dB;
}

// RMS of the rendered output in dB against full scale.
double renderedDb(pt::Scene& scene, size_t frames) {
    std::vector<float> out(frames * 2);
    scene.audio().render(out.data(), frames);
    double sum = 0;
    for (float s : out) sum += double(s) * s;
    // The logarithm of zero is minus infinity, so silence gets a fixed -1000 that tests can
    // compare exactly. A constant 0.5 has a mean square of 0.25 and gives about -6.02 dB.
    return sum == 0 ? -1000 : 10 * std::log10(sum / double(out.size()));
}

// The same value in both channels at every frame, so the measured level does not depend on which
// part of the clip is rendered.
std::shared_ptr<pt::Clip> constantClip(size_t frames, float value) {
    auto clip = pt::makeClip(std::vector<float>(frames * 2, value));
    clip->name = "constant";
    return clip;
}

}  // namespace

TEST_F(TableTest, EachSliderSetsItsLevelStoresItAndMutesAtItsOffValue) {
    open();
    // Gives the table's other music parameter a value of its own, to show at the end that the
    // music slider did not touch it.
    scene.audio().mixer("Mixer")->setFloat("Cvol", -13);
    pt::AudioChannel* effects[] = {volumes->SEAudio, volumes->CoinAudio};
    struct Case {
        void (AudioController::*move)(float);
        float vol;
        const char* parameter;
        float heard;  // the parameter afterwards
        // Points to the record's field for the sliders that have one; the others are stored in
        // SlotVol under their slot.
        float GameData::*stored;
        int slot;  // SlotVol entry when stored is null
        std::vector<pt::AudioChannel*> channels;
        bool muted;
    };
    // The off value works in different ways. Effects at -40, master at -25 and stage at -20 drop
    // the parameter to -80 and mute. Places 3 and 6 at -20 mute but leave the parameter at -20.
    // The music at -40 is simply passed on. Half a decibel above off, at -39.5, the effects are
    // heard again.
    const Case cases[] = {
        {&AudioController::ControllSE,
         -40,
         "SEVol",
         -80,
         &GameData::SEvol,
         0,
         {effects[0], effects[1]},
         true},
        {&AudioController::ControllSE,
         -39.5f,
         "SEVol",
         -39.5f,
         &GameData::SEvol,
         0,
         {effects[0], effects[1]},
         false},
        {&AudioController::ControllMaster,
         -25,
         "MasterVol",
         -80,
         &GameData::Mastervol,
         0,
         {volumes->MasterAudio},
         true},
        {&AudioController::ControllMaster,
         -3,
         "MasterVol",
         -3,
         &GameData::Mastervol,
         0,
         {volumes->MasterAudio},
         false},
        {&AudioController::ControllB, -20, "Bvol", -80, nullptr, 7, {volumes->BAudio}, true},
        {&AudioController::ControllB, -6, "Bvol", -6, nullptr, 7, {volumes->BAudio}, false},
        {&AudioController::ControllC, -40, "Cvol2", -40, nullptr, 8, {}, false},
        {&AudioController::ControllD3, -20, "D3vol", -20, nullptr, 3, {volumes->D3Audio}, true},
        {&AudioController::ControllD3, -19, "D3vol", -19, nullptr, 3, {volumes->D3Audio}, false},
        {&AudioController::ControllD6, -20, "D6vol", -20, nullptr, 6, {volumes->D6Audio}, true},
    };
    AudioController& controls = *volumes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.vol));
        (controls.*c.move)(c.vol);
        EXPECT_EQ(level(scene, "Mixer", c.parameter), c.heard);
        EXPECT_EQ(c.stored ? data().*c.stored : data().SlotVol[size_t(c.slot)], c.vol)
            << "the slider's value, also when off";
        // The music row lists no channels, so this loop checks nothing for it.
        for (pt::AudioChannel* ch : c.channels) EXPECT_EQ(ch->mute(), c.muted);
    }
    EXPECT_EQ(level(scene, "Mixer", "Cvol"), -13)
        << "the music slider moves the table's channel only";
    EXPECT_EQ(volumes->MainMusicS->value(), -40) << "both music sliders show the level";
    EXPECT_FALSE(saved()) << "levels reach the file with the next save";
}

TEST_F(TableTest, EachSlidersLowestPositionIsItsOffValueAndItsTopIsZero) {
    open();
    struct Case {
        pt::Slider* slider;
        float lowest;
    };
    const Case cases[] = {
        {volumes->BvolS, -20},  {volumes->CvolS, -40},      {volumes->D1volS, -20},
        {volumes->D4volS, -20}, {volumes->MainMusicS, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider->object()->path());
        // dragTo takes a fraction of the slider's length, 0 for the lowest position and 1 for the
        // top.
        c.slider->dragTo(0);
        EXPECT_EQ(c.slider->value(), c.lowest);
        c.slider->dragTo(1);
        EXPECT_EQ(c.slider->value(), 0);
    }
    volumes->BvolS->dragTo(0);
    EXPECT_TRUE(volumes->BAudio->mute()) << "a player's move runs the operation";
    volumes->CvolS->dragTo(0.5f);
    // Half of the way from -40 to 0 is -20, and the second music slider follows the first.
    EXPECT_EQ(volumes->MainMusicS->value(), -20);
}

TEST_F(TableTest, CreationRestoresTheStoredLevelsWithTheMasterDownForTheRamp) {
    data().Mastervol = -10;
    data().SEvol = -40;
    // The index is the slot: 1 to 6 are the places, 7 the stage and 8 the music. So D1vol becomes
    // -4, D3vol -20, D5vol -7 and Cvol2 -12.
    data().SlotVol = {0, -4, 0, -20, 0, -7, 0, -20, -12};
    // Places 3 and 5 get a figurine and place 1 stays empty, to tell a mute from the volume apart
    // from one for an empty place.
    data().Slot[3] = data().Slot[5] = "D02";
    open();
    // The stored master level is -10, yet the mixer has to start at -80.
    EXPECT_EQ(level(scene, "Mixer", "MasterVol"), -80);
    EXPECT_EQ(level(scene, "Mixer", "Cvol"), -80);
    EXPECT_EQ(level(scene, "Mixer", "Cvol2"), -12);
    EXPECT_EQ(level(scene, "Mixer", "D1vol"), -4);
    EXPECT_EQ(level(scene, "Mixer", "D3vol"), -20);
    EXPECT_EQ(level(scene, "Mixer", "D5vol"), -7);
    EXPECT_EQ(volumes->CvolS->value(), -12);
    EXPECT_EQ(volumes->MainMusicS->value(), -12);
    EXPECT_EQ(volumes->D5volS->value(), -7);
    // Stored off values start silent, as the same positions would by a move.
    EXPECT_EQ(level(scene, "Mixer", "SEVol"), -80);
    EXPECT_TRUE(volumes->SEAudio->mute());
    EXPECT_EQ(level(scene, "Mixer", "Bvol"), -80);
    EXPECT_TRUE(volumes->BAudio->mute());
    // Depends on the order at creation: loading a figurine unmutes its channel, so the stored
    // volume has to be applied after it.
    EXPECT_TRUE(volumes->D3Audio->mute())
        << "the figurine at place 3 unmuted it, its off value mutes it";
    EXPECT_FALSE(volumes->D5Audio->mute());
    EXPECT_TRUE(volumes->D1Audio->mute()) << "an empty place stays muted";
}

TEST_F(TableTest, APlaceAtItsOffValueIsSilentUntilANewFigurineIsHeardThereAtMinusTwenty) {
    open();
    // Creation leaves the master at -80, so without this line nothing could be measured.
    scene.audio().mixer("Mixer")->setFloat("MasterVol", 0);
    const size_t frames = 4800;
    // Four times the measured length. Each start of the clip is followed by at most 9600 rendered
    // frames of its 19200, so it cannot run out.
    auto tone = constantClip(frames * 4, 0.5f);  // -6.02 dB
    volumes->ControllSE(-40);  // the placements' own effects stay out of the measure
    data().Slot[3] = "D02";
    table->SetSlot("D3");
    // Must follow SetSlot, since a new placement would lift the mute again.
    volumes->ControllD3(-20);
    figurineChannel(3).setClip(tone);
    figurineChannel(3).play();
    renderedDb(scene, frames);  // the start's ramp
    EXPECT_EQ(renderedDb(scene, frames), -1000) << "muted";

    table->SetSlot("D3");  // a new placement unmutes the place
    EXPECT_FALSE(figurineChannel(3).mute());
    figurineChannel(3).setClip(tone);
    figurineChannel(3).play();
    renderedDb(scene, 960);
    // The tone's -6.02 dB and the place's -20 add up to -26.02. The mute is gone, but the level is
    // still the slider's lowest.
    EXPECT_NEAR(renderedDb(scene, frames), -20 + 20 * std::log10(0.5), 0.05);
}

TEST_F(TableTest, EffectsAtTheirOffValueStillRunButAreNotHeard) {
    open();
    scene.audio().mixer("Mixer")->setFloat("MasterVol", 0);
    auto* player = at("Main/SE")->get<soundeffect>();
    // Replaces both clips with a known level, so silence below cannot be put down to a quiet
    // sound.
    player->pay = player->coin = constantClip(9600, 0.5f);
    volumes->ControllSE(-40);
    const size_t before = effects().size();  // the table's own "set" sounds of its start
    player->playse("pay");
    player->playse("coin");
    // Two effects were played but the count rises by one, because the coin sounds on its own
    // channel.
    EXPECT_EQ(effects().size(), before + 1) << "the call ran";
    EXPECT_EQ(renderedDb(scene, 4800), -1000);
    volumes->ControllSE(0);
    player->playse("pay");
    // The same call with the slider at the top is the counter-check: a full-level 0.5 tone
    // measures about -6 dB, well over the limit.
    EXPECT_GT(renderedDb(scene, 4800), -10);
}
