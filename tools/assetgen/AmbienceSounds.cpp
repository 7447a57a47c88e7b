// Stage ambiences: a seamless loop per scene, quiet enough to sit under the
// figurines and the music.
#include <algorithm>
#include <functional>

#include "tools/assetgen/Foley.h"
#include "tools/assetgen/SampledFoley.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

namespace {

// Loop length in seconds, shared by all stages. Steady rhythms have to fit it: the projector's 24
// ticks a second make 120 gaps in 5 s, so the beat runs on across the seam, which a length off
// that grid would break.
constexpr double kLoop = 5.0;

// Draws all moments before the caller's loop body draws anything else from the same rng. They are
// independent, so they may cluster or nearly coincide, which keeps the sounds from seeming
// regular.
std::vector<double> times(Rng& rng, int count, double span) {
    std::vector<double> at;
    for (int i = 0; i < count; ++i) at.push_back(rng.uniform(0, span));
    std::sort(at.begin(), at.end());
    return at;
}

// A bird's phrase: a few of the SoundFont's tweets, each a little higher or lower.
void birdPhrase(Sound& s, Rng& rng, double at, int key, double pan) {
    int notes = rng.range(2, 4);
    // The gap is drawn anew for each note and multiplied by its index: note 1 comes 0.22 to 0.35 s
    // after the start, note 2 0.44 to 0.70 s. The spacing is therefore uneven, but the notes stay
    // in order.
    for (int n = 0; n < notes; ++n)
        place(s, sampled(gmfx::kBirdTweet, key + rng.range(-2, 2), 0.2, rng.uniform(0.4, 0.7)),
              at + n * rng.uniform(0.22, 0.35), 0.5, pan);
}

// People talking at a distance: syllables of many voices, softened.
void murmur(Sound& s, Rng& rng, double span, int voices, double gain) {
    // voice() gets one whole row per syllable. A row added or removed needs the range(0, 4) below
    // changed with it.
    const double vowels[][3] = {{730, 1090, 2440},
                                {530, 1840, 2480},
                                {270, 2290, 3010},
                                {570, 840, 2410},
                                {440, 1020, 2240}};
    // Built in a buffer of its own, so the filter and reverb touch only the voices and not what
    // the stage already holds. The extra second gives the reverb room to die away.
    Sound crowd(frames(span + 1));
    for (int v = 0; v < voices; ++v) {
        // Pitch and place are drawn once per voice, so a speaker stays recognisable through all
        // the phrases.
        double base = rng.uniform(100, 230), pan = rng.uniform(-0.8, 0.8);
        double t = rng.uniform(0, 0.5);
        // No syllable starts in the last 0.3 s. With a span of 5 the latest begins before 4.7 and,
        // at 0.2 s at most, is over before 4.9.
        while (t < span - 0.3) {
            int words = rng.range(3, 8);
            for (int w = 0; w < words && t < span - 0.3; ++w) {
                double len = rng.uniform(0.08, 0.2);
                // The pitch mostly falls over a syllable: a base of 200 starts between 190 and 230
                // and ends between 170 and 200.
                const double pitch[] = {base * rng.uniform(0.95, 1.15),
                                        base * rng.uniform(0.85, 1.0)};
                Mono syllable = voice(len, pitch, 2, vowels[rng.range(0, 4)], 0.1, rng);
                // Fades each syllable in and out, as a hard edge would click.
                for (size_t i = 0; i < syllable.size(); ++i)
                    syllable[i] *= float(hann(i / kRate, len));
                place(crowd, syllable, t, 1.0, pan);
                t += len + rng.uniform(0.01, 0.06);
            }
            t += rng.uniform(0.3, 1.2);
        }
    }
    // One filter per side, because a filter remembers earlier samples and would carry the end of
    // the left side into the right.
    Biquad lpL = Biquad::lowpass(1800), lpR = Biquad::lowpass(1800);
    lpL.run(crowd.left);
    lpR.run(crowd.right);
    reverb(crowd, 0.6, 0.7, 0.5);
    s.add(crowd, 0, gain);
}

// Two separately drawn hiss beds, left and right, make the rain wide, and a low one in the middle
// gives it body. The 120 drops come to 24 a second over a 5 s loop; gain scales beds and drops
// alike.
void rainBed(Sound& s, Rng& rng, double span, double gain) {
    place(s, bed(rng, span, 900, 6000, false), 0, 0.12 * gain, -0.5);
    place(s, bed(rng, span, 900, 6000, false), 0, 0.12 * gain, 0.5);
    place(s, bed(rng, span, 80, 600), 0, 0.25 * gain, 0);
    for (double t : times(rng, 120, span))
        place(s, drip(rng, rng.uniform(1800, 5000)), t, 0.12 * gain * rng.uniform(0.3, 1.0),
              rng.uniform(-0.9, 0.9));
}

// Filters pink noise through a band whose centre and loudness wander. Each side draws its own
// noise and wanders, so the wind moves across the stereo field. A higher q narrows the band
// towards a whistle, as the old house uses with 3.0.
void windBed(Sound& s, Rng& rng, double span, double lowHz, double highHz, double q, double gain) {
    for (int side = 0; side < 2; ++side) {
        Wander cut(rng, span, 1, 3), level(rng, span, 1, 3);
        Svf f;
        Pink p;
        // The noise stops at span, and the extra 0.2 s lets the filter ring out instead of being
        // cut off.
        Mono m(frames(span + 0.2));
        for (size_t i = 0; i < m.size(); ++i) {
            double t = i / kRate;
            // Moves the centre by ratio, so equal wanders sound like equal steps in pitch. Between
            // 300 and 1200 Hz, wanders of -1, 0 and 1 give 300, 600 and 1200.
            f.set(lowHz * std::pow(highHz / lowHz, 0.5 + 0.5 * cut.at(t)), q);
            float x = t < span ? p.next(rng) * 3.0f : 0.0f;
            m[i] = float(f.bandpass(x) * (0.5 + 0.5 * level.at(t)));
        }
        place(s, m, 0, gain, side ? 0.6 : -0.6);
    }
}

// The sea shore of the SoundFont, low-passed to a distant roll.
void waves(Sound& s, double span, double gain) {
    Sound sea = sampledBed(gmfx::kSeaShore, 55, span, 0.8);
    Biquad l = Biquad::lowpass(4000), r = Biquad::lowpass(4000);
    l.run(sea.left);
    r.run(sea.right);
    s.add(sea, 0, gain);
}

// A chirp is three 20 ms pulses starting 35 ms apart, 90 ms in all. The last chirp starts before
// span - 0.1, so none crosses the seam. The period must be above zero, or the loop would not end.
void crickets(Sound& s, double span, double hz, double period, double gain, double pan) {
    for (double t = 0.1; t < span - 0.1; t += period)
        for (int p = 0; p < 3; ++p) {
            Mono tone(frames(0.02));
            for (size_t i = 0; i < tone.size(); ++i)
                tone[i] = float(std::sin(kTwoPi * hz * i / kRate) * hann(i / kRate, 0.02));
            place(s, tone, t + p * 0.035, gain, pan);
        }
}

void cicadas(Sound& s, Rng& rng, double span, double gain) {
    for (int side = 0; side < 2; ++side) {
        Mono m = bed(rng, span, 4200, 7000, false);
        Wander swell(rng, span, 1, 2);
        double rate = side ? 75 : 62;  // whole cycles per loop keep the seam
        // Rounds to a whole number of pulses per span: 62 and 75 already fit 5 s with 310 and 375,
        // while a span of 5.3 would turn 62 into 329 / 5.3, about 62.08.
        rate = std::round(rate * span) / span;
        for (size_t i = 0; i < m.size(); ++i) {
            double t = i / kRate;
            // The fast sine pulses the noise between silence and full level for the rasp, while
            // the slow swell keeps a floor under it.
            m[i] *= float((0.5 + 0.5 * std::sin(kTwoPi * rate * t)) * (0.6 + 0.4 * swell.at(t)));
        }
        place(s, m, 0, gain, side ? 0.7 : -0.7);
    }
}

// Telephones ringing across the floor: the SoundFont's bell, far off and muffled.
void ringingPhones(Sound& s, Rng& rng, double span) {
    const int keys[] = {70, 74, 72};
    for (int phone = 0; phone < 3; ++phone) {
        Mono ring = sampled(gmfx::kTelephone, keys[phone], 0.9, 0.5);
        Biquad far = Biquad::lowpass(2500);
        far.run(ring);
        // Each phone gets its own third of the span and up to 0.5 s of delay: over 5 s they start
        // from 0, 1.67 and 3.33, panned left, centre and right.
        place(s, ring, phone * span / 3 + rng.uniform(0, 0.5), 0.08, -0.7 + 0.7 * phone);
    }
}

void roomTone(Sound& s, Rng& rng, double span, double gain) {
    place(s, bed(rng, span, 30, 300), 0, gain, 0);
}

// Lays one stage's sounds into a buffer 3 s longer than the loop, so ringing ends and reverb have
// room past the loop point, which the take carries as its second value. Where a stage has reverb,
// it comes after everything is placed, so all layers share one room. A stage outside 1 to 12
// matches no case and gets no sounds.
Take scene(int stage, Rng& rng) {
    const double L = kLoop;
    Take t{Sound(frames(L + 3.0)), frames(L)};
    Sound& s = t.sound;
    switch (stage) {
        case 1:  // fresh morning: birds at the window
            roomTone(s, rng, L, 0.15);
            // Keeps phrase starts out of the last 0.8 s, so most of a phrase is heard before the
            // loop point.
            for (double at : times(rng, 5, L - 0.8))
                birdPhrase(s, rng, at, rng.chance(0.5) ? 72 : 78, rng.uniform(-0.8, 0.8));
            reverb(s, 0.2, 0.5);
            break;
        case 2:  // a rainy day
            rainBed(s, rng, L, 1.0);
            break;
        case 3:  // a busy restaurant
            murmur(s, rng, L, 9, 0.5);
            for (double at : times(rng, 7, L))
                place(s, clink(rng, rng.uniform(1200, 2600), 0.15), at, 0.04,
                      rng.uniform(-0.8, 0.8));
            break;
        case 4:  // late at night: the room hums, crickets outside
            roomTone(s, rng, L, 0.3);
            place(s, hum(60, L, 0.25), 0, 0.01, 0);
            // The two crickets differ in pitch, side and period; at 0.6 and 0.9 s they chirp
            // together only every 1.8 s.
            crickets(s, L, 4300, 0.6, 0.06, 0.6);
            crickets(s, L, 4900, 0.9, 0.05, -0.6);
            break;
        case 5:  // along the coast
            waves(s, L, 0.8);
            windBed(s, rng, L, 300, 1200, 0.8, 0.15);
            break;
        case 6:  // midsummer: cicadas and a breeze
            cicadas(s, rng, L, 0.4);
            windBed(s, rng, L, 200, 900, 0.7, 0.05);
            break;
        case 7:  // winter: soft wind and twinkles
            windBed(s, rng, L, 250, 900, 1.2, 0.3);
            for (double at : times(rng, 6, L - 0.5))
                place(s, bell(rng.uniform(2600, 4200), 1.0, 0.4), at, 0.02, rng.uniform(-0.8, 0.8));
            reverb(s, 0.4, 0.8);
            break;
        case 8:  // a cinema: the projector and the audience
            murmur(s, rng, L, 5, 0.3);
            for (double tk = 0; tk < L; tk += 1.0 / 24)
                place(s, tick(rng, 1800, 1.5, 0.002), tk, 0.025, 0.5);
            place(s, hum(48, L, 0.4), 0, 0.02, 0.4);
            break;
        case 9:  // a calm tea room
            murmur(s, rng, L, 4, 0.22);
            for (double at : times(rng, 4, L))
                place(s, clink(rng, rng.uniform(1800, 2600), 0.2), at, 0.04,
                      rng.uniform(-0.6, 0.6));
            roomTone(s, rng, L, 0.15);
            break;
        case 10:  // an old house: a low drone, wind outside, a creak
            roomTone(s, rng, L, 0.4);
            windBed(s, rng, L, 200, 600, 3.0, 0.2);
            place(s, creak(rng, 0.8, 25, 45, 450), 2.5, 0.1, -0.5);
            for (int i = 0; i < 6; ++i) place(s, tick(rng, 1500, 2.0, 0.004), i * 1.0, 0.03, 0.7);
            reverb(s, 0.6, 0.9);
            break;
        case 11:  // a warm tavern
            murmur(s, rng, L, 8, 0.45);
            // Ninety ticks at random moments, pitches and levels from 0.01 to 0.05 blend into a
            // crackle instead of a beat.
            for (double at : times(rng, 90, L))
                place(s, tick(rng, rng.uniform(900, 4000), 1.0, 0.002), at,
                      0.05 * rng.uniform(0.2, 1.0), rng.uniform(-0.5, 0.5));
            for (double at : times(rng, 3, L))
                place(s, knock(rng, rng.uniform(200, 320), 0.03), at, 0.15, rng.uniform(-0.6, 0.6));
            break;
        case 12:  // an office at peak time: phones everywhere
            murmur(s, rng, L, 7, 0.5);
            ringingPhones(s, rng, L);  // across the floor, not at the desk
            for (double at : times(rng, 30, L))
                place(s, tick(rng, rng.uniform(2500, 3500), 1.5, 0.003), at, 0.03,
                      rng.uniform(-0.6, 0.6));
            break;
    }
    return t;
}

}  // namespace

// Seeds by stage number, so a stage comes out the same on each run. An extra draw in a helper
// shifts all later draws of the stages that use it but leaves the other stages alone.
Take ambience(int stage) {
    Rng rng("ambience", uint64_t(stage));
    return scene(stage, rng);
}

}  // namespace assetgen
