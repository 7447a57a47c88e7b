// The advert jingles: one short, hummable loop per game that the offline advert
// network shows, written out note by note so each has a tune of its own.
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/ads/AdCreatives.h"
#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

namespace {

struct Tone {
    double beats, midi;  // a midi of 0 is a rest
};

enum class Comp { Strum, Arpeggio, Offbeat };

struct Jingle {
    double bpm;
    int beatsPerBar;
    std::vector<std::vector<int>> chords;  // one triad per bar, as midi notes
    std::vector<Tone> tune;                // as long as the bars
    Program lead, comp;
    Comp compStyle;
    bool drums;
    double wet;
};

const Jingle kJingles[] = {
    // Mochi Bakery: a bouncy marimba over a ukulele, in F.
    {120,
     4,
     {{65, 69, 72}, {60, 64, 67}, {62, 65, 69}, {58, 62, 65}},
     {{0.5, 69}, {0.5, 72}, {1, 77},   {0.5, 76}, {0.5, 77}, {1, 72},   {0.5, 67}, {0.5, 72},
      {1, 76},   {0.5, 74}, {0.5, 72}, {1, 67},   {0.5, 69}, {0.5, 74}, {1, 77},   {0.5, 76},
      {0.5, 74}, {1, 69},   {0.5, 70}, {0.5, 74}, {0.5, 77}, {0.5, 74}, {2, 72}},
     gm::kMarimba,
     gm::kUkulele,
     Comp::Strum,
     true,
     0.2},
    // Lantern Pond: a music box waltz over a harp, in D, with a pad.
    {72,
     3,
     {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}},
     {{1, 78},
      {1, 81},
      {1, 86},
      {0.5, 85},
      {1, 83},
      {1.5, 78},
      {1, 79},
      {1, 83},
      {1, 86},
      {1, 85},
      {0.5, 83},
      {0.5, 81},
      {1, 76}},
     gm::kMusicBox,
     gm::kHarp,
     Comp::Arpeggio,
     false,
     0.45},
    // Cloud Garden: a glockenspiel skipping over nylon guitar offbeats, in G.
    {108,
     4,
     {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}},
     {{0.5, 74}, {0.5, 79}, {0.5, 74}, {0.5, 71}, {1, 67},   {1, 71},   {0.5, 76}, {0.5, 79},
      {0.5, 76}, {0.5, 71}, {1, 67},   {1, 71},   {0.5, 76}, {0.5, 79}, {0.5, 76}, {0.5, 72},
      {0.5, 74}, {0.5, 76}, {1, 79},   {1, 78},   {0.5, 76}, {0.5, 74}, {1, 69},   {1, 74}},
     gm::kGlockenspiel,
     gm::kNylonGuitar,
     Comp::Offbeat,
     true,
     0.25},
};

static_assert(std::size(kJingles) == pt::kAdCreativeCount, "a jingle for every advertised game");

// The note's pitch class in the bass's octave (below C3).
int low(int midi) {
    while (midi >= 48) midi -= 12;
    return midi;
}

enum Channel { kLead, kComp, kPad, kBass, kKit = 9 };

}  // namespace

Take advertJingle(int number) {
    const Jingle& j = kJingles[std::clamp(number, 1, pt::kAdCreativeCount) - 1];
    const double spb = 60.0 / j.bpm;
    const int bars = int(j.chords.size());
    const double length = bars * j.beatsPerBar * spb;
    Rng rng("AdJingle", uint64_t(number));
    auto at = [&](double beat) { return beat * spb + rng.uniform(0, 0.005); };

    Score score;
    score.instrument(kLead, j.lead, 0.75, 0.1);
    score.instrument(kComp, j.comp, 0.45, -0.3);
    score.instrument(kPad, gm::kWarmPad, 0.25, 0.0);
    score.instrument(kBass, gm::kAcousticBass, 0.6, 0.0);
    score.instrument(kKit, gm::kStandardKit, 0.45, 0.0);
    double beat = 0;
    for (const Tone& t : j.tune) {
        if (t.midi > 0)
            score.note(kLead, at(beat), t.beats * spb * 0.9, int(t.midi), rng.uniform(0.65, 0.75));
        beat += t.beats;
    }
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int>& chord = j.chords[bar];
        const double start = bar * j.beatsPerBar;
        auto comp = [&](double b, double beats, int midi, double v) {
            score.note(kComp, at(start + b), beats * spb, midi,
                       0.2 + 0.6 * v * rng.uniform(0.85, 1.0));
        };
        switch (j.compStyle) {
            case Comp::Strum:
                for (double b : {0.0, 1.0, 1.5, 2.5, 3.0, 3.5})
                    for (size_t k = 0; k < chord.size(); ++k)
                        comp(b + k * 0.012, 0.45, chord[k], b == 0 ? 0.7 : 0.45);
                break;
            case Comp::Arpeggio:
                for (int i = 0; i < j.beatsPerBar * 2; ++i)
                    comp(i * 0.5, 1.2, chord[i % 3] + (i >= 3 ? 12 : 0), 0.5);
                for (int midi : chord)
                    score.note(kPad, at(start), j.beatsPerBar * spb, midi - 12, 0.45);
                break;
            case Comp::Offbeat:
                for (int i = 0; i < j.beatsPerBar; ++i)
                    for (int midi : chord) comp(i + 0.5, 0.3, midi, 0.5);
                break;
        }
        // The bass on the downbeat and, in four, the fifth on the third beat.
        score.note(kBass, at(start), 1.8 * spb, low(chord[0]), 0.65);
        if (j.beatsPerBar == 4) score.note(kBass, at(start + 2), 1.8 * spb, low(chord[2]), 0.6);
        if (j.drums)
            for (int i = 0; i < j.beatsPerBar * 2; ++i) {
                score.note(kKit, at(start + i * 0.5), 0.2, int(Drum::Shaker), i % 2 ? 0.3 : 0.4);
                if (i % 4 == 0) score.note(kKit, at(start + i * 0.5), 0.2, int(Drum::Kick), 0.5);
                if (i % 4 == 2) score.note(kKit, at(start + i * 0.5), 0.2, int(Drum::Clap), 0.45);
            }
    }
    // Rendered past the loop's end, so held notes and releases fold back onto its start.
    Sound out = score.render(length + 3.0);
    reverb(out, j.wet, 0.6, 0.45);
    return {std::move(out), frames(length)};
}

}  // namespace assetgen
