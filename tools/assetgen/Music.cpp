// The thirteen musics: gentle loops composed from a chord progression, a
// melody grown from a two-bar motif, and a small band of the SoundFont's
// instruments in each theme's colours. Each is rendered in two mixes of the
// very same performance: the full one for the shop and the collection, and a
// softer one for the table (no drums, the lead set back), so the game can swap
// them without a jump.
#include <algorithm>
#include <vector>

#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

namespace {

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};

enum class Comp { Arpeggio, Block, Strum, Offbeat, Bossa, Waltz, Alberti };
enum class BassLine { Root, RootFifth, Walking, Bossa, Waltz, Drone };
enum class Groove { None, Pop, LoFi, Shaker, Bossa, Calypso, Jig, Sleigh, Cinema, Brushes };

struct Piece {
    int root;  // the tonic, as a midi note of the middle register
    const int* scale;
    double bpm;
    int beatsPerBar;
    std::vector<int> chords;  // a scale degree (0 = tonic) per bar
    bool sevenths;
    Program lead, comp;
    Comp compStyle;
    BassLine bassLine;
    Program bassVoice;
    Groove groove;
    double swing;       // 0 straight, 0.33 triplet swing
    double wet;         // reverb
    Program pad;        // held chords under everything; kNoPad for none
    bool crackle;       // a record's crackle (the lo-fi playlist)
    double leadOctave;  // lead register above the root, in octaves
    Program kit = gm::kStandardKit;
};

constexpr Program kNoPad{-1, -1};

// clang-format off
const Piece kPieces[13] = {
    // Welcome: a music box over kalimba and a warm pad.
    {60, kMajor, 96, 4, {0, 5, 3, 4, 0, 5, 1, 4}, false, gm::kMusicBox, gm::kKalimba,
     Comp::Arpeggio, BassLine::Root, gm::kAcousticBass, Groove::Shaker, 0.0, 0.35, gm::kWarmPad, false, 1},
    // A light morning radio: ukulele strums, glockenspiel, claps.
    {65, kMajor, 144, 4, {0, 4, 5, 3, 0, 4, 5, 3, 1, 4, 0, 4}, false, gm::kGlockenspiel,
     gm::kUkulele, Comp::Strum, BassLine::RootFifth, gm::kAcousticBass, Groove::Pop, 0.0, 0.2,
     kNoPad, false, 1},
    // Warm and gray: a slow waltz of soft piano over strings.
    {62, kMinor, 72, 3, {0, 5, 2, 6, 0, 3, 5, 4}, false, gm::kGrandPiano, gm::kGrandPiano,
     Comp::Waltz, BassLine::Waltz, gm::kCello, Groove::None, 0.0, 0.45, gm::kSlowStrings, false, 1},
    // A cooking class: marimba and pizzicato, a wood block keeping time.
    {67, kMajor, 144, 4, {0, 3, 4, 0, 5, 1, 4, 0, 0, 3, 4, 0}, false, gm::kMarimba,
     gm::kPizzicato, Comp::Offbeat, BassLine::RootFifth, gm::kAcousticBass, Groove::Calypso, 0.0,
     0.2, kNoPad, false, 1},
    // A lo-fi playlist: electric piano sevenths, lazy drums, a record's crackle.
    {63, kMajor, 96, 4, {1, 4, 0, 5, 1, 4, 0, 5}, true, gm::kElectricPiano,
     gm::kElectricPiano, Comp::Block, BassLine::Root, gm::kAcousticBass, Groove::LoFi, 0.3,
     0.3, kNoPad, true, 1},
    // News on the beach: steel pan and nylon guitar, calypso percussion.
    {60, kMajor, 144, 4, {0, 3, 4, 0, 0, 3, 4, 0, 5, 1, 4, 0}, false, gm::kSteelDrums,
     gm::kNylonGuitar, Comp::Offbeat, BassLine::RootFifth, gm::kAcousticBass, Groove::Calypso, 0.0,
     0.2, kNoPad, false, 1},
    // A piano ringing in the town: piano alone, in a big room.
    {63, kMajor, 72, 3, {0, 5, 3, 4, 0, 2, 3, 4}, false, gm::kGrandPiano, gm::kGrandPiano,
     Comp::Waltz, BassLine::Waltz, gm::kGrandPiano, Groove::None, 0.0, 0.55, kNoPad, false, 1},
    // Snow street music: celesta, harp, sleigh bells, pizzicato bass.
    {58, kMajor, 96, 4, {0, 5, 1, 4, 0, 5, 1, 4}, false, gm::kCelesta,
     gm::kHarp, Comp::Arpeggio, BassLine::Walking, gm::kPizzicato, Groove::Sleigh, 0.0,
     0.35, gm::kHaloPad, false, 1},
    // The cinema: flute over harp arpeggios, strings swelling, timpani.
    {62, kMajor, 96, 4, {0, 4, 5, 3, 0, 4, 3, 4}, false, gm::kFlute, gm::kHarp,
     Comp::Arpeggio, BassLine::Root, gm::kCello, Groove::Cinema, 0.0, 0.45, gm::kSlowStrings, false, 0},
    // A cafe in the mall: bossa nylon guitar, vibraphone, rim and shaker.
    {65, kMajor, 144, 4, {0, 0, 1, 4, 2, 5, 1, 4, 0, 3, 1, 4}, true, gm::kVibraphone,
     gm::kNylonGuitar, Comp::Bossa, BassLine::Bossa, gm::kAcousticBass, Groove::Bossa, 0.0, 0.25,
     kNoPad, false, 1},
    // A concert hall heard down the hallway: harpsichord and strings, far off.
    {57, kMinor, 72, 3, {0, 3, 4, 0, 5, 3, 4, 0}, false, gm::kViolin,
     gm::kHarpsichord, Comp::Alberti, BassLine::Waltz, gm::kCello, Groove::None, 0.0,
     0.7, gm::kStrings, false, 1},
    // An adventurer's journal: recorder and a lute-like guitar over a frame drum.
    {62, kDorian, 108, 3, {0, 6, 3, 0, 0, 6, 3, 0, 2, 3, 6, 0}, false, gm::kRecorder,
     gm::kNylonGuitar, Comp::Arpeggio, BassLine::Drone, gm::kCello, Groove::Jig, 0.0, 0.3,
     kNoPad, false, 1},
    // The office elevator: vibraphone and electric piano, soft brushes.
    {58, kMajor, 96, 4, {0, 5, 1, 4, 2, 5, 1, 4}, true, gm::kVibraphone,
     gm::kElectricPiano, Comp::Block, BassLine::Walking, gm::kAcousticBass, Groove::Brushes,
     0.25, 0.3, kNoPad, false, 1, gm::kBrushKit},
};
// clang-format on

struct Note {
    double beat, length, midi, velocity;
};

int scaleNote(const Piece& p, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - octave * 7;
    return p.root + 12 * octave + p.scale[d];
}

std::vector<int> chordDegrees(const Piece& p, int bar) {
    int d = p.chords[bar % p.chords.size()];
    std::vector<int> out = {d, d + 2, d + 4};
    if (p.sevenths) out.push_back(d + 6);
    return out;
}

// ---- melody: a two-bar motif, repeated, varied, answered

std::vector<std::vector<double>> rhythms(int beats) {
    if (beats == 3)
        return {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {3}, {0.5, 0.5, 1, 1}};
    return {{1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 0.5, 0.5, 1},
            {2, 1, 1},    {1, 0.5, 0.5, 2}, {0.5, 0.5, 0.5, 0.5, 2},
            {3, 1},       {1, 1, 2}};
}

struct Motif {
    std::vector<double> rhythm[2];
    std::vector<int> steps;  // melodic movement in scale steps, one per note
};

Motif makeMotif(const Piece& p, Rng& rng) {
    auto choices = rhythms(p.beatsPerBar);
    Motif m;
    m.rhythm[0] = choices[rng.range(0, int(choices.size()) - 1)];
    m.rhythm[1] = choices[rng.range(0, int(choices.size()) - 1)];
    size_t notes = m.rhythm[0].size() + m.rhythm[1].size();
    for (size_t i = 0; i < notes; ++i) {
        int r = rng.range(0, 9);
        m.steps.push_back(r < 4   ? (rng.chance(0.5) ? 1 : -1)
                          : r < 7 ? (rng.chance(0.5) ? 2 : -2)
                          : r < 8 ? 0
                                  : (rng.chance(0.5) ? 3 : -3));
    }
    return m;
}

// Nearest chord tone to `degree` (in scale degrees, any octave).
int nearestChordTone(const Piece& p, int bar, int degree) {
    int best = degree, bestDistance = 99;
    for (int tone : chordDegrees(p, bar))
        for (int oct = -2; oct <= 3; ++oct) {
            int candidate = tone + 7 * oct, distance = std::abs(candidate - degree);
            if (distance < bestDistance) bestDistance = distance, best = candidate;
        }
    return best;
}

std::vector<Note> melody(const Piece& p, Rng& rng) {
    const int bars = int(p.chords.size());
    Motif a = makeMotif(p, rng), b = makeMotif(p, rng);
    // Phrase plan in two-bar steps: A A' B A'' for eight bars, A A' B B' A A'' for twelve.
    std::vector<std::pair<const Motif*, int>> plan;  // motif and variation
    if (bars == 8)
        plan = {{&a, 0}, {&a, 1}, {&b, 0}, {&a, 2}};
    else
        plan = {{&a, 0}, {&a, 1}, {&b, 0}, {&b, 1}, {&a, 0}, {&a, 2}};
    std::vector<Note> out;
    const int centre = 7 + 2;  // around the third above the upper tonic
    int degree = centre;
    for (size_t phrase = 0; phrase < plan.size(); ++phrase) {
        const Motif& m = *plan[phrase].first;
        int variation = plan[phrase].second;
        int lift = (&m == &b) ? 1 : 0;  // the answer sits a little higher
        // A comfortable singing range: turn back at its edges instead of leaping.
        const int lowest = centre - 5 + lift, highest = centre + 4 + lift;
        size_t k = 0;
        for (int half = 0; half < 2; ++half) {
            int bar = int(phrase) * 2 + half;
            double beat = bar * p.beatsPerBar;
            const auto& rhythm = m.rhythm[half];
            for (size_t i = 0; i < rhythm.size(); ++i, ++k) {
                int step = m.steps[k];
                bool tail = half == 1 && i + 2 >= rhythm.size();
                if (variation == 1 && tail) step = -step;
                int target = degree + step;
                if (target > highest || target < lowest) target = degree - step;
                int pitch = (i == 0) ? nearestChordTone(p, bar, target) : target;
                pitch = std::clamp(pitch, lowest - 1, highest + 1);
                bool last = variation == 2 && half == 1 && i + 1 == rhythm.size();
                if (last) pitch = 7;  // home to the tonic at the end of the loop
                degree = pitch;
                double accent = (i == 0) ? 0.85 : 0.65;
                out.push_back({beat, rhythm[i] * 0.92,
                               double(scaleNote(p, pitch)) + 12 * (p.leadOctave - 1),
                               accent * rng.uniform(0.85, 1.0)});
                beat += rhythm[i];
            }
        }
    }
    return out;
}

// ---- accompaniment

std::vector<Note> accompaniment(const Piece& p, Rng& rng) {
    std::vector<Note> out;
    const int bars = int(p.chords.size()), B = p.beatsPerBar;
    for (int bar = 0; bar < bars; ++bar) {
        std::vector<int> chord = chordDegrees(p, bar);
        std::vector<double> notes;
        for (int d : chord) notes.push_back(scaleNote(p, d));
        double start = bar * B;
        auto add = [&](double beat, double length, double midi, double v) {
            out.push_back({start + beat, length, midi, v * rng.uniform(0.85, 1.0)});
        };
        switch (p.compStyle) {
            case Comp::Arpeggio:
                for (int i = 0; i < B * 2; ++i) {
                    static const int order[] = {0, 1, 2, 1, 3, 2, 1, 2};
                    size_t idx = order[i % 8] % (notes.size() + 1);
                    double midi = idx < notes.size() ? notes[idx] : notes[0] + 12;
                    add(i * 0.5, 0.9, midi, i % 2 ? 0.5 : 0.65);
                }
                break;
            case Comp::Block:
                for (size_t k = 0; k < notes.size(); ++k) add(0, B * 0.95, notes[k], 0.55);
                if (B == 4)
                    for (size_t k = 0; k < notes.size(); ++k) add(2.5, 1.3, notes[k], 0.35);
                break;
            case Comp::Strum:
                for (double beat : {0.0, 1.0, 1.5, 2.5, 3.0, 3.5})
                    for (size_t k = 0; k < notes.size(); ++k)
                        add(beat + k * 0.012, 0.45, notes[k], beat == 0 ? 0.7 : 0.45);
                break;
            case Comp::Offbeat:
                for (int i = 0; i < B; ++i)
                    for (size_t k = 0; k < notes.size(); ++k)
                        add(i + 0.5 + k * 0.008, 0.3, notes[k], 0.5);
                break;
            case Comp::Bossa:
                for (double beat : {0.0, 1.5, 2.5, 3.0})
                    for (size_t k = 1; k < notes.size(); ++k)
                        add(beat + k * 0.01, 0.6, notes[k], 0.5);
                break;
            case Comp::Waltz:
                for (int beat = 1; beat < 3; ++beat)
                    for (size_t k = 0; k < notes.size(); ++k) add(beat, 0.8, notes[k], 0.4);
                break;
            case Comp::Alberti:
                for (int i = 0; i < B * 2; ++i) {
                    static const int order[] = {0, 2, 1, 2};
                    add(i * 0.5, 0.45, notes[order[i % 4]], 0.45);
                }
                break;
        }
    }
    return out;
}

std::vector<Note> bassLine(const Piece& p, Rng& rng) {
    std::vector<Note> out;
    const int bars = int(p.chords.size()), B = p.beatsPerBar;
    for (int bar = 0; bar < bars; ++bar) {
        int d = p.chords[bar];
        double root = scaleNote(p, d) - 24, fifth = scaleNote(p, d + 4) - 24;
        double start = bar * B;
        auto add = [&](double beat, double length, double midi) {
            out.push_back({start + beat, length, midi, rng.uniform(0.75, 0.9)});
        };
        // clang-format off
        switch (p.bassLine) {
            case BassLine::Root: add(0, B * 0.95, root); break;
            case BassLine::RootFifth: add(0, 1.8, root); add(2, 1.8, fifth); break;
            case BassLine::Walking:
                for (int i = 0; i < B; ++i) add(i, 0.9, i == 0 ? root : scaleNote(p, d + (i == 1 ? 2 : i == 2 ? 4 : 5)) - 24);
                break;
            case BassLine::Bossa: add(0, 1.4, root); add(1.5, 0.4, fifth); add(2, 1.4, fifth); add(3.5, 0.4, root); break;
            case BassLine::Waltz: add(0, 0.95, root); break;
            case BassLine::Drone: add(0, B * 0.98, scaleNote(p, 0) - 24); break;
        }
        // clang-format on
    }
    return out;
}

struct Hit {
    double beat;
    Drum drum;
    double velocity;
    bool backbone;  // kicks, snares and claps: left out of the table's mix
};

std::vector<Hit> drums(const Piece& p) {
    std::vector<Hit> out;
    const int bars = int(p.chords.size()), B = p.beatsPerBar;
    for (int bar = 0; bar < bars; ++bar) {
        double s = bar * B;
        switch (p.groove) {
            case Groove::None: break;
            case Groove::Pop:
                for (int i = 0; i < B; ++i) {
                    out.push_back({s + i, i % 2 ? Drum::Clap : Drum::Kick, 0.6, true});
                    out.push_back({s + i + 0.5, Drum::Hat, 0.3, false});
                }
                break;
            case Groove::LoFi:
                out.push_back({s, Drum::Kick, 0.8, true});
                out.push_back({s + 2.5, Drum::Kick, 0.6, true});
                out.push_back({s + 2, Drum::Snare, 0.55, true});  // half time: laid back
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::Hat, i % 2 ? 0.2 : 0.3, false});
                break;
            case Groove::Shaker:
                out.push_back({s, Drum::Kick, 0.35, true});
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::Shaker, i % 2 ? 0.2 : 0.3, false});
                break;
            case Groove::Bossa:
                for (double b : {0.0, 1.5, 3.0}) out.push_back({s + b, Drum::Rim, 0.4, true});
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::Shaker, 0.25, false});
                out.push_back({s, Drum::Kick, 0.4, true});
                out.push_back({s + 2, Drum::Kick, 0.3, true});
                break;
            case Groove::Calypso:
                out.push_back({s, Drum::Kick, 0.5, true});
                out.push_back({s + 2, Drum::Kick, 0.4, true});
                for (double b : {0.5, 1.5, 2.5, 3.25})
                    out.push_back({s + b, Drum::WoodBlock, 0.3, false});
                for (double b : {1.0, 3.0, 3.5}) out.push_back({s + b, Drum::Conga, 0.45, true});
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::Shaker, 0.22, false});
                break;
            case Groove::Jig:
                out.push_back({s, Drum::FrameDrum, 0.7, true});
                out.push_back({s + 2, Drum::FrameDrum, 0.4, true});
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::Shaker, 0.2, false});
                break;
            case Groove::Sleigh:
                out.push_back({s, Drum::Kick, 0.35, true});
                out.push_back({s + 2, Drum::Kick, 0.3, true});
                for (int i = 0; i < B * 2; ++i)
                    out.push_back({s + i * 0.5, Drum::SleighBells, i % 2 ? 0.25 : 0.35, false});
                break;
            case Groove::Cinema:
                if (bar % 2 == 0) out.push_back({s, Drum::Timpani, 0.6, true});
                break;
            case Groove::Brushes:
                for (int i = 0; i < B; ++i) out.push_back({s + i, Drum::Brush, 0.35, false});
                out.push_back({s, Drum::Kick, 0.3, true});
                out.push_back({s + 1, Drum::Rim, 0.25, true});
                out.push_back({s + 3, Drum::Rim, 0.25, true});
                break;
        }
    }
    return out;
}

// ---- performing

struct Player {
    const Piece& piece;
    double secondsPerBeat;
    double at(double beat, Rng& rng) const {
        // Swing the off-beat eighths, and breathe a few milliseconds.
        double whole = std::floor(beat), frac = beat - whole;
        if (std::abs(frac - 0.5) < 1e-6) frac += piece.swing * 0.5;
        return (whole + frac) * secondsPerBeat + rng.uniform(0, 0.006);
    }
};

// The band's channels. The kit and the backbone (kicks, snares, claps) are
// apart, so the table's mix can leave the backbone out.
enum Channel { kLead, kComp, kBass, kPad, kTimpani, kKit = 9, kBackbone = 10 };

// Each part's level in the two mixes (gains, under the channel's full volume).
struct Levels {
    double lead, comp, bass, pad, kit, backbone;
};
constexpr Levels kFullMix{0.75, 0.45, 0.6, 0.3, 0.45, 0.55};
constexpr Levels kTableMix{0.34, 0.5, 0.48, 0.42, 0.22, 0.0};

// MIDI velocity from the composition's 0..1: soft throughout, for a felt touch.
double touch(double v) {
    return 0.2 + 0.6 * v;
}

void play(Score& score, int channel, const std::vector<Note>& notes, const Player& player,
          Rng& rng) {
    for (const Note& n : notes)
        score.note(channel, player.at(n.beat, rng), n.length * player.secondsPerBeat, int(n.midi),
                   touch(n.velocity));
}

}  // namespace

Take music(int number, int mix) {
    const Piece& p = kPieces[std::clamp(number, 0, 12)];
    const double spb = 60.0 / p.bpm;
    const int bars = int(p.chords.size());
    const double length = bars * p.beatsPerBar * spb;
    // One seed for both mixes: the same notes, the same timing.
    Rng rng("music", uint64_t(number));
    Player player{p, spb};
    const bool table = mix == 2;
    const Levels& level = table ? kTableMix : kFullMix;

    Score score;
    score.instrument(kLead, p.lead, level.lead, 0.15);
    score.instrument(kComp, p.comp, level.comp, -0.3);
    score.instrument(kBass, p.bassVoice, level.bass, 0.0);
    score.instrument(kKit, p.kit, level.kit, 0.2);
    score.instrument(kBackbone, p.kit, level.backbone, 0.0);
    play(score, kLead, melody(p, rng), player, rng);
    play(score, kComp, accompaniment(p, rng), player, rng);
    play(score, kBass, bassLine(p, rng), player, rng);
    for (const Hit& h : drums(p)) {
        const double at = player.at(h.beat, rng);
        if (h.drum == Drum::Timpani)  // on the bar's root
            score.note(kTimpani, at, 1.5 * spb,
                       scaleNote(p, p.chords[size_t(h.beat) / size_t(p.beatsPerBar)]) - 24,
                       touch(h.velocity));
        else
            score.note(h.backbone ? kBackbone : kKit, at, 0.2, int(h.drum), touch(h.velocity));
    }
    if (p.groove == Groove::Cinema) score.instrument(kTimpani, gm::kTimpani, level.backbone, 0.0);
    if (p.pad.bank >= 0) {
        score.instrument(kPad, p.pad, level.pad, 0.0);
        for (int bar = 0; bar < bars; ++bar)
            for (int d : chordDegrees(p, bar))
                score.note(kPad, bar * p.beatsPerBar * spb, p.beatsPerBar * spb * 0.98,
                           scaleNote(p, d) - 12, 0.45);
    }
    // Rendered past the loop's end, so held notes and releases fold back onto its start.
    Sound out = score.render(length + 4.0);
    if (p.crackle)
        for (int i = 0; i < int(length * 14); ++i) {
            double t = rng.uniform(0, length), a = std::pow(rng.uniform(), 3.0);
            Mono c = noiseBurst(rng, 0.01, rng.uniform(1500, 6000), 1.0,
                                [](double x) { return hit(x, 0.0002, 0.0012); });
            out.add(c, frames(t), (table ? 0.5 : 1.0) * (0.01 + 0.05 * a), rng.uniform(-0.6, 0.6));
        }
    if (table) {
        // Softer and warmer under the figurines.
        Biquad l = Biquad::lowpass(3200), r = Biquad::lowpass(3200);
        l.run(out.left);
        r.run(out.right);
    }
    reverb(out, p.wet + (table ? 0.1 : 0.0), 0.75, 0.45);
    return {std::move(out), frames(length)};
}

}  // namespace assetgen
