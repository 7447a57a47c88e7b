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
    Instrument lead, comp;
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
     Instrument::Marimba,
     Instrument::Ukulele,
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
     Instrument::MusicBox,
     Instrument::Harp,
     Comp::Arpeggio,
     false,
     0.45},
    // Cloud Garden: a glockenspiel skipping over plucked offbeats, in G.
    {108,
     4,
     {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}},
     {{0.5, 74}, {0.5, 79}, {0.5, 74}, {0.5, 71}, {1, 67},   {1, 71},   {0.5, 76}, {0.5, 79},
      {0.5, 76}, {0.5, 71}, {1, 67},   {1, 71},   {0.5, 76}, {0.5, 79}, {0.5, 76}, {0.5, 72},
      {0.5, 74}, {0.5, 76}, {1, 79},   {1, 78},   {0.5, 76}, {0.5, 74}, {1, 69},   {1, 74}},
     Instrument::Glockenspiel,
     Instrument::Guitar,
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

}  // namespace

Take advertJingle(int number) {
    const Jingle& j = kJingles[std::clamp(number, 1, pt::kAdCreativeCount) - 1];
    const double spb = 60.0 / j.bpm;
    const int bars = int(j.chords.size());
    const double length = bars * j.beatsPerBar * spb;
    Rng rng("AdJingle", uint64_t(number));
    Sound out(frames(length + 3.0));
    auto at = [&](double beat) { return frames(beat * spb + rng.uniform(0, 0.005)); };

    double beat = 0;
    for (const Tone& t : j.tune) {
        if (t.midi > 0)
            out.add(playNote(j.lead, t.midi, t.beats * spb * 0.9, rng.uniform(0.75, 0.9), rng),
                    at(beat), 0.55, 0.1);
        beat += t.beats;
    }
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int>& chord = j.chords[bar];
        const double start = bar * j.beatsPerBar;
        auto comp = [&](double b, double beats, int midi, double v, double pan) {
            out.add(playNote(j.comp, midi, beats * spb, v * rng.uniform(0.85, 1.0), rng),
                    at(start + b), 0.3, pan);
        };
        switch (j.compStyle) {
            case Comp::Strum:
                for (double b : {0.0, 1.0, 1.5, 2.5, 3.0, 3.5})
                    for (size_t k = 0; k < chord.size(); ++k)
                        comp(b + k * 0.012, 0.45, chord[k], b == 0 ? 0.7 : 0.45, -0.3);
                break;
            case Comp::Arpeggio:
                for (int i = 0; i < j.beatsPerBar * 2; ++i)
                    comp(i * 0.5, 1.2, chord[i % 3] + (i >= 3 ? 12 : 0), 0.5, i % 2 ? 0.4 : -0.4);
                for (int midi : chord)
                    out.add(playNote(Instrument::Pad, midi - 12, j.beatsPerBar * spb, 0.5, rng),
                            at(start), 0.1, midi % 2 ? 0.4 : -0.4);
                break;
            case Comp::Offbeat:
                for (int i = 0; i < j.beatsPerBar; ++i)
                    for (int midi : chord) comp(i + 0.5, 0.3, midi, 0.5, 0.3);
                break;
        }
        // The bass on the downbeat and, in four, the fifth on the third beat.
        out.add(playNote(Instrument::Bass, low(chord[0]), 1.8 * spb, 0.8, rng), at(start), 0.45, 0);
        if (j.beatsPerBar == 4)
            out.add(playNote(Instrument::Bass, low(chord[2]), 1.8 * spb, 0.7, rng), at(start + 2),
                    0.45, 0);
        if (j.drums)
            for (int i = 0; i < j.beatsPerBar * 2; ++i) {
                out.add(playDrum(Drum::Shaker, i % 2 ? 0.2 : 0.3, rng), at(start + i * 0.5), 0.4,
                        -0.3);
                if (i % 4 == 0)
                    out.add(playDrum(Drum::Kick, 0.5, rng), at(start + i * 0.5), 0.45, 0);
                if (i % 4 == 2)
                    out.add(playDrum(Drum::Clap, 0.4, rng), at(start + i * 0.5), 0.35, 0.1);
            }
    }
    reverb(out, j.wet, 0.6, 0.45);
    return {std::move(out), frames(length)};
}

}  // namespace assetgen
