// Each figurine's two sounds, evoking its name. Looping figurines loop their
// first sound seamlessly and take a moment of it as the second; middle ones
// play a few seconds; short ones have two quick, distinct sounds.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "game/table/FigurineKinds.h"
#include "tools/assetgen/Foley.h"
#include "tools/assetgen/SampledFoley.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

namespace {

// A loop of `seconds`, drawn with room for tails that fold back.
Take loop(double seconds, const std::function<void(Sound&, double)>& body) {
    // The buffer is two seconds longer than the loop, and the second field records where the loop
    // ends. A 3 s loop therefore has 5 s to draw in, and whatever rings after 3 s is kept for
    // folding. The body gets the loop length, not the buffer length, so it can place its events
    // against the seam.
    Take t{Sound(frames(seconds + 2.0)), frames(seconds)};
    body(t.sound, seconds);
    return t;
}

// A sound played once, in the small room of the table: its early echoes carry
// every stop softly down instead of cutting it to silence.
Take once(double seconds, const std::function<void(Sound&, double)>& body) {
    Take t{Sound(frames(seconds)), 0};
    // The body runs first so that the room covers the finished mix. A body that calls reverb()
    // itself passes through this second, faint one as well. The zero in the Take marks a sound
    // that does not loop.
    body(t.sound, seconds);
    reverb(t.sound, 0.08, 0.15, 0.5);
    return t;
}

// A bed of noise `seconds` long that fades in and out instead of starting and stopping dead.
Mono fadedBed(Rng& rng, double seconds, double lowHz, double highHz, double in, double out) {
    // The envelope spans exactly `seconds` and is zero from there on, so samples that bed() might
    // hand back beyond that point are silenced. With 0.3 s, a 0.02 s fade in and a 0.15 s fade
    // out, the noise is at full level from 0.02 to 0.15 s.
    Mono m = bed(rng, seconds, lowHz, highHz);
    for (size_t i = 0; i < m.size(); ++i) m[i] *= float(gate(double(i) / kRate, in, seconds, out));
    return m;
}

// Event times spread over a span with some jitter, sorted.
std::vector<double> scatter(Rng& rng, int count, double span) {
    // Each time is an independent uniform draw, so events may bunch together or leave gaps, as
    // drops and pops do. Sorting lets callers walk through them in time order, and a count of zero
    // gives an empty list.
    std::vector<double> at;
    for (int i = 0; i < count; ++i) at.push_back(rng.uniform(0, span));
    std::sort(at.begin(), at.end());
    return at;
}

// Typing: bursts of key clicks with the odd heavier key.
void typing(Sound& s, Rng& rng, double span, int keys, double pan, double gain) {
    // Typing ends at whichever comes first, the key count or the span. The gaps average about
    // 0.154 s, so 16 keys take some 2.3 s and fit a 2.4 s span, while 26 keys would need nearly
    // 3.9 s and are usually stopped by a 3 s span. A key struck just before the end still rings
    // past it.
    double t = rng.uniform(0.0, 0.1);
    for (int k = 0; k < keys && t < span; ++k) {
        bool space = rng.chance(0.12);
        Mono key = space ? knock(rng, rng.uniform(180, 240), 0.02)
                         : tick(rng, rng.uniform(2200, 3600), 1.6, 0.004);
        // The key cap and the body under it are separate voices at the same instant. The cap
        // varies in level and position while the body stays put at half gain, which holds the
        // keyboard in one place.
        Mono body = knock(rng, rng.uniform(320, 480), 0.012);
        place(s, key, t, gain * rng.uniform(0.6, 1.0), pan + rng.uniform(-0.15, 0.15));
        place(s, body, t, gain * 0.5, pan);
        // About one key in seven is followed by a pause for thought of 0.25 to 0.5 s; the rest
        // come in quick runs.
        t += rng.chance(0.15) ? rng.uniform(0.25, 0.5) : rng.uniform(0.07, 0.16);
    }
}

void bubbles(Sound& s, Rng& rng, double span, int count, double lowHz, double highHz, double tau,
             double gain) {
    // The buffer is six nominal time constants long while the decay varies from 0.6 to 1.4 of tau.
    // Even the slowest bubble has over four of its own time constants, which takes it down to
    // about 1.4 percent before the buffer ends.
    for (double at : scatter(rng, count, span))
        place(s,
              bubble(rng.uniform(lowHz, highHz), tau * 6, rng.uniform(1, 6),
                     tau * rng.uniform(0.6, 1.4)),
              at, gain * rng.uniform(0.4, 1.0), rng.uniform(-0.6, 0.6));
}

// A bed of noise that drifts in level and colour with the loop.
void driftingBed(Sound& s, Rng& rng, double span, double lowHz, double highHz, double q,
                 double depth, double gain) {
    // The sides get their own noise, filter and drift curves, so they are unrelated and the bed
    // sounds wide. One shared signal panned to both sides would collapse to the centre.
    for (int side = 0; side < 2; ++side) {
        // Both curves repeat after `span`, which must be the loop length. The 0.2 s tail then uses
        // the same cutoff and level as the start of the loop it is folded onto.
        Wander cut(rng, span, 1, 4), level(rng, span, 1, 3);
        Svf f;
        Mono m(frames(span + 0.2));
        Pink p;
        for (size_t i = 0; i < m.size(); ++i) {
            double t = i / kRate;
            // The curve's -1 to 1 becomes an exponent of 0 to 1, so the centre moves by equal
            // ratios, as the ear hears pitch. For 250 to 1400 Hz the midpoint is about 592 Hz, not
            // the 825 Hz a linear sweep would give.
            f.set(lowHz * std::pow(highHz / lowHz, 0.5 + 0.5 * cut.at(t)), q);
            float x = t < span ? p.next(rng) * 3.0f : 0.0f;  // the filter rings past the seam
            // Depth sets how far the level may sink: the factor runs between 1 - depth and 1. A
            // depth of 0.8 lets the bed drop to a fifth, and 0.25 keeps it at three quarters or
            // more.
            m[i] = float(f.bandpass(x) * (1.0 - depth + depth * (0.5 + 0.5 * level.at(t))));
        }
        place(s, m, 0, gain, side ? 0.7 : -0.7);
    }
}

void crackles(Sound& s, Rng& rng, double span, int count, double lowHz, double highHz,
              double gain) {
    for (double at : scatter(rng, count, span)) {
        // Cubing pushes the draws towards zero: 0.5 becomes 0.125, and about one in five stays
        // above 0.5. The added 0.15 keeps the smallest crackle audible, so levels run from 0.15 to
        // 1.15 times the gain.
        double a = std::pow(rng.uniform(), 3.0);  // mostly tiny, now and then a pop
        place(s, tick(rng, rng.uniform(lowHz, highHz), 1.0, rng.uniform(0.001, 0.004)), at,
              gain * (0.15 + a), rng.uniform(-0.7, 0.7));
    }
}

void steps(Sound& s, Rng& rng, int count, double spacing, const std::function<Mono()>& step) {
    // The jitter scales the step's nominal time, not the gap since the last one, so it does not
    // pile up from step to step. With 0.6 s spacing the fourth step falls between 1.67 and 2.03 s.
    // Calling step() anew gives every footfall its own random detail, and the feet alternate left
    // and right.
    for (int i = 0; i < count; ++i)
        place(s, step(), 0.05 + i * spacing * rng.uniform(0.9, 1.1), rng.uniform(0.75, 1.0),
              (i % 2 ? 0.2 : -0.2));
}

// ---- looping figurines: the loop itself

Take washingMachine(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, hum(50, L, 0.45), 0, 0.05, 0);
        // The drum turns twice a loop: water sloshes up and falls.
        for (int side = 0; side < 2; ++side) {
            Mono m(frames(L + 0.2));
            Svf f;
            Pink p;
            for (size_t i = 0; i < m.size(); ++i) {
                // Two whole cosine cycles fit into L, so the drum is at the same angle on both
                // sides of the seam. The right channel runs one radian ahead, about 0.24 s of the
                // 1.5 s turn, which makes the water move across the field. `turn` drives both the
                // filter, 300 to 1000 Hz, and the level, 0.3 to 1.
                double t = i / kRate, turn = 0.5 - 0.5 * std::cos(kTwoPi * 2 * t / L + side);
                f.set(300 + 700 * turn, 1.5);
                float x = t < L ? p.next(rng) * 3.0f : 0.0f;
                m[i] = float(f.bandpass(x) * (0.3 + 0.7 * turn));
            }
            place(s, m, 0, 0.5, side ? 0.5 : -0.5);
        }
        // The two thuds are half a loop apart, at 0.3 and 1.8 s, so there is one for each turn of
        // the drum.
        place(s, knock(rng, 95, 0.06), 0.3, 0.35, -0.2);
        place(s, knock(rng, 105, 0.06), 0.3 + L / 2, 0.3, 0.2);
        bubbles(s, rng, L, 10, 250, 700, 0.02, 0.12);
    });
}

Take telecommuting(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        // New keys stop at L - 0.6 = 2.4 s, which clears a space for the two mouse ticks at 2.6
        // and 2.7 s.
        typing(s, rng, L - 0.6, 16, -0.1, 0.5);
        place(s, tick(rng, 2800, 2.0, 0.003), L - 0.4, 0.5, 0.4);  // the mouse
        place(s, tick(rng, 2600, 2.0, 0.003), L - 0.3, 0.35, 0.4);
        place(s, bed(rng, L, 80, 400), 0, 0.02, 0);
    });
}

Take wallClock(Rng&) {
    // One tick and one tock a second, on the kit's wood blocks, the tock a
    // little lower and softer: the pair is the whole loop.
    return loop(2.0, [&](Sound& s, double L) {
        for (int i = 0; i < 2; ++i) {
            Mono block = sampled(gmfx::kKit, i ? gmfx::kLowWoodBlock : gmfx::kHighWoodBlock, 0.05,
                                 i ? 0.35 : 0.45);
            Biquad soft = Biquad::lowpass(5000);
            soft.run(block);
            place(s, block, i * L / 2, 1.0, 0);
        }
        // The reverb runs over the whole buffer, including the two spare seconds, so the echo of
        // the tock at 1 s carries past the loop's end and is folded under the next tick. Applied
        // after the fold, it would start from silence at the seam.
        reverb(s, 0.25, 0.3);
    });
}

Take muddyWater(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 40, 260), 0, 0.15, 0);
        bubbles(s, rng, L, 9, 70, 190, 0.06, 0.9);
        bubbles(s, rng, L, 14, 200, 420, 0.025, 0.35);
    });
}

Take wind(Rng& rng) {
    return loop(4.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 250, 1400, 0.8, 0.8, 0.5);
        place(s, bed(rng, L, 30, 200), 0, 0.2, 0);
        // Starts stop at 3.5 s, so a 0.4 s rustle is over by 3.9 s and the leaves do not cross the
        // seam.
        for (double at : scatter(rng, 3, L - 0.5))  // leaves skittering
            place(s, rustle(rng, 0.4, 3500, 0.5), at, 0.08, rng.uniform(-0.8, 0.8));
    });
}

Take puddle(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 1500, 5000, false), 0, 0.03, -0.3);
        place(s, bed(rng, L, 1500, 5000, false), 0, 0.03, 0.3);
        for (double at : scatter(rng, 34, L))
            place(s, drip(rng, rng.uniform(1200, 3800)), at, rng.uniform(0.15, 0.5),
                  rng.uniform(-0.7, 0.7));
        for (double at : scatter(rng, 4, L))
            place(s, drip(rng, rng.uniform(700, 1100)), at, 0.6, rng.uniform(-0.3, 0.3));
    });
}

Take boil(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 150, 900, 1.0, 0.3, 0.2);
        // Two populations make the boil: about 37 small bubbles a second blend into a simmer, and
        // four large, slower ones a second stand out as single bursts.
        bubbles(s, rng, L, 110, 300, 1100, 0.012, 0.35);
        bubbles(s, rng, L, 12, 120, 260, 0.04, 0.5);
    });
}

Take frying(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 3000, 9000, 0.7, 0.5, 0.12);
        crackles(s, rng, L, 480, 2500, 9000, 0.5);
        for (double at : scatter(rng, 5, L))
            place(s, tick(rng, rng.uniform(1200, 2200), 0.8, 0.008), at, 0.6,
                  rng.uniform(-0.5, 0.5));
    });
}

Take mix(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        for (int i = 0; i < 6; ++i) {
            // Six strokes of 0.42 s on a 0.5 s beat leave a short gap between them. Even strokes
            // sweep down on the left and odd ones sweep up on the right, so six, an even count, is
            // needed for the alternation to carry on across the seam.
            double at = i * L / 6;
            place(s, swish(rng, 0.42, i % 2 ? 900 : 1300, i % 2 ? 2200 : 700, 1.5), at, 0.5,
                  i % 2 ? 0.3 : -0.3);
            place(s, jingle(rng, 2600, 0.05), at + 0.2, 0.12, 0);
            place(s, clink(rng, 1500, 0.08), at + 0.38, 0.08, i % 2 ? 0.3 : -0.3);
        }
    });
}

Take dishwashing(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 700, 4500, 0.6, 0.4, 0.35);
        bubbles(s, rng, L, 40, 500, 1800, 0.01, 0.25);
        place(s, clink(rng, 1250, 0.3), 0.6, 0.35, -0.3);
        place(s, clink(rng, 1680, 0.25), 2.1, 0.3, 0.3);
        place(s, splash(rng, 0.3), 1.4, 0.25, 0.1);
    });
}

Take writing(Rng& rng, double hz, double span) {
    return loop(span, [&](Sound& s, double L) {
        double t = 0.05;
        // The last stroke starts before L - 0.3 and lasts at most 0.32 s, so it can overrun the
        // loop by no more than about 0.02 s, which goes into the folding tail.
        while (t < L - 0.3) {
            double len = rng.uniform(0.12, 0.32);
            place(s, rustle(rng, len, hz * rng.uniform(0.8, 1.2), 0.7), t, 0.8,
                  rng.uniform(-0.1, 0.1));
            t += len + rng.uniform(0.04, 0.2);
        }
        // loop() adds no room of its own, so the pen gets the same settings that once() gives to
        // sounds played a single time.
        reverb(s, 0.08, 0.15, 0.5);
    });
}

Take sandyBeach(Rng& rng) {
    return loop(5.0, [&](Sound& s, double L) {
        // The sea shore of the SoundFont, its spray low-passed so the waves are soft.
        Sound sea = sampledBed(gmfx::kSeaShore, 60, L, 0.8);
        // A Biquad remembers its last samples, so the channels need separate filters. Running one
        // object over both would start the right channel from the left one's final state.
        Biquad l = Biquad::lowpass(7000), r = Biquad::lowpass(7000);
        l.run(sea.left);
        r.run(sea.right);
        s.add(sea, 0);
        // The foam begins at 3 s of the 5 s loop and its starts spread over the remaining 2 s, so
        // the fizz thickens the final part and its last drips ring over the seam.
        for (double at : scatter(rng, 30, 2.0))  // foam fizzing as a wave draws back
            place(s, drip(rng, rng.uniform(2500, 4500)), L * 0.6 + at, 0.04,
                  rng.uniform(-0.8, 0.8));
    });
}

Take waterPlaying(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 400, 3000), 0, 0.05, 0);
        double at[] = {0.1, 0.8, 1.3, 2.2};
        for (double t : at)
            place(s, splash(rng, rng.uniform(0.4, 1.0)), t, 0.7, rng.uniform(-0.6, 0.6));
        for (double t : scatter(rng, 16, L))
            place(s, drip(rng, rng.uniform(900, 2400)), t, 0.2, rng.uniform(-0.8, 0.8));
    });
}

Take fan(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        for (int side = 0; side < 2; ++side) {
            Mono m = bed(rng, L, 150, 1800);
            // The blades beat at 15 Hz between half and full level, with the right side a radian
            // ahead. In 3 s that makes 45 whole beats, so the pulse meets itself at the seam; a
            // loop length that breaks a beat would be heard as a stumble.
            for (size_t i = 0; i < m.size(); ++i)
                m[i] *= float(0.75 + 0.25 * std::sin(kTwoPi * 15.0 * i / kRate + side));
            place(s, m, 0, 0.6, side ? 0.5 : -0.5);
        }
        place(s, hum(100, L, 0.3), 0, 0.03, 0);
    });
}

Take brook(Rng& rng) {
    return loop(4.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 400, 3000, 0.6, 0.35, 0.25);
        bubbles(s, rng, L, 200, 400, 2200, 0.012, 0.3);
        bubbles(s, rng, L, 20, 200, 500, 0.03, 0.3);
    });
}

Take grass(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 2000, 6000), 0, 0.02, 0);
        // Two crickets, each chirping in little trains.
        for (int c = 0; c < 2; ++c) {
            // Both periods divide the 3 s loop: six trains at 0.5 s on the left and four at 0.75
            // s, starting from 0.35 s, on the right. The cricket that starts at 2.6 s is next due
            // at 3.35 s, which is its first train in the following round.
            double hz = c ? 5200 : 4500, start = c ? 0.35 : 0.0, period = c ? 0.75 : 0.5;
            for (double t = start; t < L - 0.1; t += period) {
                // Three 20 ms chirps start 35 ms apart, which leaves 15 ms of silence between
                // them. The Hann window brings each one to zero at both ends, so the short tones
                // do not click.
                for (int p = 0; p < 3; ++p) {
                    Mono chirpTone(frames(0.02));
                    for (size_t i = 0; i < chirpTone.size(); ++i)
                        chirpTone[i] =
                            float(std::sin(kTwoPi * hz * i / kRate) * hann(i / kRate, 0.02));
                    place(s, chirpTone, t + p * 0.035, 0.35, c ? 0.5 : -0.5);
                }
            }
        }
    });
}

Take hose(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 1200, 5000, 0.5, 0.25, 0.35);
        for (double t : scatter(rng, 60, L))
            place(s, drip(rng, rng.uniform(1500, 4000)), t, 0.12, rng.uniform(-0.8, 0.8));
    });
}

Take popcornMachine(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, hum(60, L, 0.5), 0, 0.03, 0);
        driftingBed(s, rng, L, 3000, 8000, 0.7, 0.3, 0.06);
        // Every pop is two voices at one instant: a band of noise for the burst and a quiet knock
        // in the centre for the kernel's body.
        for (double t : scatter(rng, 14, L)) {
            place(s,
                  noiseBurst(rng, 0.05, rng.uniform(900, 1800), 1.2,
                             [](double x) { return hit(x, 0.0005, 0.008); }),
                  t, 0.9, rng.uniform(-0.5, 0.5));
            place(s, knock(rng, rng.uniform(300, 500), 0.01), t, 0.3, 0);
        }
    });
}

Take coffeeMachine(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        Mono pump = hum(50, L, 0.75);
        // The pump throbs at 3 Hz between 0.2 and full level. Nine whole throbs fit into the 3 s
        // loop, so a new rate should also complete whole cycles within L.
        for (size_t i = 0; i < pump.size(); ++i)
            pump[i] *= float(0.6 + 0.4 * std::sin(kTwoPi * 3.0 * i / kRate));
        place(s, pump, 0, 0.12, 0);
        driftingBed(s, rng, L, 3500, 9000, 0.6, 0.5, 0.2);
        for (double t : scatter(rng, 18, L))
            place(s, drip(rng, rng.uniform(700, 1500)), t, 0.25, 0.1);
    });
}

Take hotCoffee(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        for (int i = 0; i < 4; ++i) {
            double at = i * L / 4;
            // The pan follows a sine in steps of 1.6 radians, close to a quarter turn, giving
            // roughly 0, 0.4, 0 and -0.4. The spoon so circles centre, right, centre, left once a
            // loop, and the swishes of L / 4 follow each other without a gap.
            place(s, swish(rng, L / 4, 500, 900, 2.0), at, 0.25, std::sin(i * 1.6) * 0.4);
            place(s, clink(rng, 2350 + 80 * (i % 2), 0.12), at + 0.3, 0.4, std::sin(i * 1.6) * 0.4);
        }
    });
}

Take hallway(Rng& rng) {
    return loop(4.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 30, 240), 0, 0.35, 0);
        place(s, hum(55, L, 0.2), 0, 0.02, 0);
        place(s, knock(rng, 150, 0.04), 0.6, 0.25, -0.5);
        place(s, knock(rng, 140, 0.04), 1.3, 0.22, -0.3);
        place(s, creak(rng, 0.6, 40, 60, 500), 2.6, 0.12, 0.5);
        // Nearly all of the hallway is in this very wet, large room. It is applied before the
        // fold, so the echoes of the creak that ends at 3.2 s can run past the 4 s loop into the
        // spare tail.
        reverb(s, 0.8, 0.9, 0.5);
    });
}

Take spookyWind(Rng& rng) {
    return loop(4.0, [&](Sound& s, double L) {
        // The same bed as the plain wind, but a Q of 7 instead of 0.8 narrows the band until the
        // noise takes on a wandering, whistled pitch.
        driftingBed(s, rng, L, 260, 800, 7.0, 0.7, 0.7);
        place(s, bed(rng, L, 30, 150), 0, 0.2, 0);
        reverb(s, 0.4, 0.8);
    });
}

Take rockingChair(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        // One rock forward and one back, half a loop apart. The knock of the runner comes 50 ms
        // ahead of its creak in both halves, and the second creak runs its rates the other way, 60
        // to 30.
        place(s, creak(rng, 0.7, 35, 70, 420), 0.1, 0.8, -0.2);
        place(s, knock(rng, 110, 0.05), 0.05, 0.25, 0);
        place(s, creak(rng, 0.6, 60, 30, 520), 0.1 + L / 2, 0.7, 0.2);
        place(s, knock(rng, 120, 0.05), 0.05 + L / 2, 0.2, 0);
        reverb(s, 0.2, 0.4);
    });
}

Take broom(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        for (int i = 0; i < 4; ++i) {
            Mono stroke = swish(rng, 0.5, i % 2 ? 4500 : 2500, i % 2 ? 1800 : 5000, 0.9);
            Mono bristles = crunch(rng, 0.5, 4000, 120);
            place(s, stroke, i * L / 4, 0.7, i % 2 ? 0.3 : -0.3);
            place(s, bristles, i * L / 4, 0.25, i % 2 ? 0.3 : -0.3);
        }
    });
}

Take soupPot(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        place(s, bed(rng, L, 60, 400), 0, 0.15, 0);
        bubbles(s, rng, L, 26, 90, 300, 0.05, 0.7);
        bubbles(s, rng, L, 30, 300, 700, 0.015, 0.25);
        place(s, jingle(rng, 1900, 0.04), 1.1, 0.08, 0.4);
    });
}

Take quillPen(Rng& rng) {
    // writing() has already applied its reverb, so the clink added here stays dry. The sound has
    // not been folded yet, so a ring that passes 3 s from its start at 2.75 s still has the tail
    // to go into.
    Take t = writing(rng, 4200, 3.0);
    place(t.sound, clink(rng, 1900, 0.12), 2.75, 0.25, 0.3);  // a dip in the inkwell
    return t;
}

Take fireplace(Rng& rng) {
    return loop(4.0, [&](Sound& s, double L) {
        driftingBed(s, rng, L, 60, 400, 0.7, 0.5, 0.5);
        crackles(s, rng, L, 150, 900, 5000, 0.7);
        for (double t : scatter(rng, 4, L))
            place(s, knock(rng, rng.uniform(300, 600), 0.01), t, 0.5, rng.uniform(-0.4, 0.4));
    });
}

Take keyboards(Rng& rng) {
    return loop(3.0, [&](Sound& s, double L) {
        // The two typists share one generator and draw one after the other. Changing the first
        // one's key count or span therefore changes the second one's rhythm too.
        typing(s, rng, L, 26, -0.45, 0.45);
        typing(s, rng, L, 22, 0.45, 0.35);
        reverb(s, 0.12, 0.3);
    });
}

Take loopOf(int n, Rng& rng) {
    // The numbers here must be those that neither kShortFigurines nor kMiddleFigurines marks,
    // since figurineSound() sends the remainder to this switch. A number without a case ends in
    // the throw below.
    switch (n) {
        case 2: return washingMachine(rng);
        case 3: return telecommuting(rng);
        case 4: return wallClock(rng);
        case 8: return muddyWater(rng);
        case 10: return wind(rng);
        case 12: return puddle(rng);
        case 14: return boil(rng);
        case 15: return frying(rng);
        case 16: return mix(rng);
        case 17: return dishwashing(rng);
        case 22: return writing(rng, 3000, 3.0);
        case 25: return sandyBeach(rng);
        case 28: return waterPlaying(rng);
        case 31: return fan(rng);
        case 34: return brook(rng);
        case 35: return grass(rng);
        case 36: return hose(rng);
        case 46: return popcornMachine(rng);
        case 49: return coffeeMachine(rng);
        case 50: return hotCoffee(rng);
        case 55: return hallway(rng);
        case 57: return spookyWind(rng);
        case 58: return rockingChair(rng);
        case 60: return broom(rng);
        case 61: return soupPot(rng);
        case 65: return quillPen(rng);
        case 66: return fireplace(rng);
        case 68: return keyboards(rng);
    }
    throw std::logic_error("figurine without a loop recipe");
}

// A moment of the loop, faded in and out: the same sound, played once.
Take momentOf(Take whole) {
    Sound& full = whole.sound;
    const int length = whole.loopFrames, span = frames(0.6), fade = frames(0.06);
    // Fold first so the moment hears the tails of what came before.
    for (int i = length; i < full.size(); ++i) {
        // The modulo adds a frame from beyond the loop to the frame at the same place within it:
        // in a 3 s loop, the sound at 3.2 s lands on 0.2 s. The frames past `length` keep their
        // old contents, but the search below stays inside the loop.
        full.left[i % length] += full.left[i];
        full.right[i % length] += full.right[i];
    }
    // Start where the loop is busiest, so the moment is not a pause.
    int best = 0;
    // Starting below zero makes the first window win even when it is silent. Later ones must be
    // strictly louder, so the earliest of equals is kept.
    double bestEnergy = -1;
    // Windows of 0.6 s are tried every 0.05 s, about 49 of them in a 3 s loop. They do not wrap
    // round the seam, so the copy below can read straight on from `best`. Summing every sixteenth
    // frame is enough to compare loudness and saves most of the work.
    for (int start = 0; start + span <= length; start += frames(0.05)) {
        double e = 0;
        for (int i = start; i < start + span; i += 16)
            e += full.left[i] * full.left[i] + full.right[i] * full.right[i];
        if (e > bestEnergy) bestEnergy = e, best = start;
    }
    Take t{Sound(span), 0};
    for (int i = 0; i < span; ++i) {
        // The gain rises from 0 over the first 60 ms and falls back to exactly 0 on the last
        // frame, with about 0.48 s at full level between. Without it the cut from the middle of
        // the loop would click at both ends.
        double g = std::min({1.0, double(i) / fade, double(span - 1 - i) / fade});
        t.sound.left[i] = float(full.left[best + i] * g);
        t.sound.right[i] = float(full.right[best + i] * g);
    }
    return t;
}

// ---- middle figurines: a few seconds, and a shorter second take

Take carViewing(Rng& rng, int which) {
    if (which == 2)  // a friendly toot
        return once(1.0, [&](Sound& s, double) {
            for (int i = 0; i < 2; ++i) {
                // Two toots of 0.18 s, 0.25 s apart, each sound 440 and 554 Hz together, a major
                // third. The filter is created inside the loop, so the second toot does not
                // inherit the state left by the first.
                Mono horn(frames(0.18));
                for (size_t k = 0; k < horn.size(); ++k) {
                    double t = k / kRate;
                    horn[k] =
                        float((std::sin(kTwoPi * 440 * t) + 0.6 * std::sin(kTwoPi * 554 * t)) *
                              gate(t, 0.01, 0.18, 0.04));
                }
                Biquad lp = Biquad::lowpass(1500);
                lp.run(horn);
                place(s, horn, 0.05 + i * 0.25, 0.6, 0.2);
            }
            reverb(s, 0.2, 0.4);
        });
    return once(3.0, [&](Sound& s, double L) {
        Mono engine(frames(L));
        Biquad lp = Biquad::lowpass(900);
        double phase = 0;
        for (size_t i = 0; i < engine.size(); ++i) {
            double t = i / kRate, u = t / L;
            double f = 75 * (1.0 + 0.06 * std::tanh((0.5 - u) * 6));  // it falls as the car goes by
            // The phase is summed step by step in cycles because the frequency changes, from about
            // 79.5 Hz on approach to 70.5 Hz on leaving. Multiplying f by t instead would bend the
            // pitch by more than f says.
            phase += f / kRate;
            double saw = 2 * (phase - std::floor(phase)) - 1;
            engine[i] = lp.process(float(saw * 0.5 + rng.bipolar() * 0.6));
        }
        Mono left(engine.size()), right(engine.size());
        for (size_t i = 0; i < engine.size(); ++i) {
            // A bell curve in time sets the distance: full level as the car passes at the middle,
            // and e^-4, under 2 percent, at the ends. The pan moves meanwhile from -0.8 to 0.8.
            double u = i / double(engine.size()), near = std::exp(-std::pow((u - 0.5) * 4, 2));
            double pan = (u - 0.5) * 1.6;
            left[i] = float(engine[i] * near * std::sqrt(0.5 - pan * 0.5 + 0.01));
            right[i] = float(engine[i] * near * std::sqrt(0.5 + pan * 0.5 + 0.01));
        }
        // Sound::add() takes one fixed pan for a whole voice, so the movement is already drawn
        // into two separate voices, which are placed hard left and hard right.
        s.add(left, 0, 0.8, -1);
        s.add(right, 0, 0.8, 1);
    });
}

Take muddyRoad(Rng& rng, int which) {
    return once(which == 1 ? 2.6 : 1.4, [&](Sound& s, double) {
        steps(s, rng, which == 1 ? 4 : 2, 0.6, [&] { return squelch(rng); });
    });
}

Take umbrella(Rng& rng, int which) {
    if (which == 2)  // shaken dry
        return once(1.5, [&](Sound& s, double) {
            for (int i = 0; i < 3; ++i) {
                // The shakes come every 0.22 s. The drops of a shake start 0.1 s after it and
                // spread over 0.3 s, so they run on into the next one.
                place(s, swish(rng, 0.2, 700, 2500, 1.0), 0.05 + i * 0.22, 0.6, i % 2 ? 0.4 : -0.4);
                for (double t : scatter(rng, 6, 0.3))
                    place(s, drip(rng, rng.uniform(1500, 3500)), 0.15 + i * 0.22 + t, 0.2,
                          rng.uniform(-0.7, 0.7));
            }
        });
    return once(3.0, [&](Sound& s, double) {
        place(s, swish(rng, 0.35, 400, 2000, 1.0), 0.0, 0.8, 0);
        place(s, tick(rng, 2200, 2.0, 0.006), 0.33, 0.8, 0);
        // Rain drumming on the cloth: drops lowered by the fabric.
        for (double t : scatter(rng, 70, 2.4)) {
            Mono d = knock(rng, rng.uniform(600, 1100), 0.006);
            place(s, d, 0.45 + t, 0.35 * rng.uniform(0.4, 1.0) * (1.0 - t / 3.0),
                  rng.uniform(-0.6, 0.6));
        }
    });
}

Take choppingBoard(Rng& rng, int which) {
    int chops = which == 1 ? 6 : 3;
    double gap = which == 1 ? 0.4 : 0.22;
    // The take's length follows from the chops: 6 * 0.4 + 0.4 = 2.8 s, or 3 * 0.22 + 0.4 = 1.06 s.
    // The jitter moves the last of six chops to 2.21 s at the latest, which leaves room for its
    // echo.
    return once(chops * gap + 0.4, [&](Sound& s, double) {
        for (int i = 0; i < chops; ++i) {
            double t = 0.05 + i * gap * rng.uniform(0.92, 1.08);
            place(s, knock(rng, rng.uniform(170, 210), 0.04), t, 0.9, 0);
            place(s, tick(rng, 3200, 1.5, 0.004), t, 0.3, 0);
        }
        reverb(s, 0.15, 0.3);
    });
}

Take blackboard(Rng& rng, int which) {
    return once(which == 1 ? 2.8 : 1.4, [&](Sound& s, double L) {
        double t = 0.05;
        // No stroke starts after L - 0.4, and 0.35 s is the longest, so the chalk is off the board
        // by L - 0.05. The full stop has a fixed place at L - 0.3 and may overlap a long final
        // stroke.
        while (t < L - 0.4) {
            double len = rng.uniform(0.15, 0.35);
            place(s, rustle(rng, len, rng.uniform(1800, 2600), 0.9), t, 0.8, 0);
            place(s, knock(rng, 900, 0.01), t, 0.3, 0);
            t += len + rng.uniform(0.08, 0.25);
        }
        place(s, knock(rng, 950, 0.012), L - 0.3, 0.6, 0);  // the full stop
    });
}

Take soda(Rng& rng, int which) {
    return once(which == 1 ? 2.8 : 1.5, [&](Sound& s, double L) {
        double fizzFrom = 0.05;
        if (which == 1) {
            place(s, tick(rng, 1800, 2.0, 0.006), 0.05, 0.8, 0);
            place(s, noiseBurst(rng, 0.5, 5000, 0.6, [](double t) { return hit(t, 0.005, 0.12); }),
                  0.07, 0.9, 0);
            fizzFrom = 0.25;
        } else {
            place(s, swish(rng, 0.8, 500, 1400, 1.5), 0.05, 0.4, 0);
        }
        // The same 220 bubbles are spread over 2.45 s in the first take and 1.35 s in the second,
        // so the shorter one fizzes more densely. Their level decays with half the take's length
        // as time constant, and the latest starts 0.1 s before the end.
        for (double t : scatter(rng, 220, L - fizzFrom - 0.1))
            place(s, bubble(rng.uniform(3000, 8000), 0.02, 4, 0.003), fizzFrom + t,
                  0.25 * std::exp(-t / (L * 0.5)), rng.uniform(-0.7, 0.7));
    });
}

Take feetInWater(Rng& rng, int which) {
    return once(which == 1 ? 2.8 : 1.5, [&](Sound& s, double) {
        steps(s, rng, which == 1 ? 4 : 2, 0.62, [&] { return splash(rng, rng.uniform(0.3, 0.6)); });
    });
}

Take iceFlakes(Rng& rng, int which) {
    return once(which == 1 ? 2.6 : 1.4, [&](Sound& s, double) {
        int strokes = which == 1 ? 3 : 1;
        for (int i = 0; i < strokes; ++i)
            place(s, crunch(rng, 0.55, 3500, 900), 0.05 + i * 0.75, 0.8, i % 2 ? 0.2 : -0.2);
        // The clink falls on the beat after the last stroke: at 2.3 s after three strokes, at 0.8
        // s after one.
        place(s, clink(rng, 2100, 0.2), strokes * 0.75 + 0.05, 0.3, 0.2);
    });
}

Take wrappingPaper(Rng& rng, int which) {
    if (which == 2)  // torn open
        return once(1.3, [&](Sound& s, double) {
            place(s, rustle(rng, 0.5, 2800, 0.9), 0.05, 0.7, 0);
            place(s, swish(rng, 0.35, 1500, 5000, 1.5), 0.2, 0.6, 0.2);
        });
    return once(2.6, [&](Sound& s, double) {
        place(s, rustle(rng, 1.2, 2200, 0.8), 0.05, 0.8, -0.2);
        // It starts at 1.2 s, 50 ms before the first rustle ends, so the paper does not fall
        // silent between the two.
        place(s, rustle(rng, 1.0, 3200, 0.7), 1.2, 0.7, 0.2);
    });
}

Take snowFootprint(Rng& rng, int which) {
    return once(which == 1 ? 2.7 : 1.4, [&](Sound& s, double) {
        steps(s, rng, which == 1 ? 4 : 2, 0.62, [&] { return crunch(rng, 0.28, 1700, 700); });
    });
}

Take children(Rng& rng, int which) {
    return once(which == 1 ? 2.6 : 1.3, [&](Sound& s, double L) {
        const double vowelE[] = {450, 2100, 2900}, vowelA[] = {850, 1600, 2800};
        if (which == 2) {  // "yay!"
            const double up[] = {330, 420, 520, 480};
            Mono v = voice(0.55, up, 4, vowelA, 0.08, rng);
            for (size_t i = 0; i < v.size(); ++i) v[i] *= float(gate(i / kRate, 0.03, 0.55, 0.2));
            place(s, v, 0.1, 0.8, 0.1);
            // Leaves before the giggling and its extra reverb, so the cheer gets just the small
            // room that once() adds.
            return;
        }
        // Two little voices giggling: short "he" syllables falling in pitch.
        for (int kid = 0; kid < 2; ++kid) {
            double start = kid ? 0.8 : 0.1, base = kid ? 390 : 320;
            // All five syllables of both children fit into 2.6 s, the last starting at 1.44 s. The
            // limit at L - 0.3 would begin to drop syllables once the take were cut to about 1.7
            // s.
            for (int k = 0; k < 5 && start + k * 0.16 < L - 0.3; ++k) {
                // The syllables fall within themselves and from one to the next: with a base of
                // 320 Hz the first goes from 352 to 320 Hz and the fifth from about 301 to 256 Hz.
                const double pitch[] = {base * (1.1 - k * 0.04), base * (1.0 - k * 0.05)};
                Mono v = voice(0.12, pitch, 2, kid ? vowelA : vowelE, 0.15, rng);
                for (size_t i = 0; i < v.size(); ++i) v[i] *= float(hann(i / kRate, 0.12));
                place(s, v, start + k * 0.16, 0.8, kid ? 0.4 : -0.4);
            }
        }
        reverb(s, 0.2, 0.4);
    });
}

Take firework(Rng& rng, int which) {
    return once(which == 1 ? 3.0 : 1.6, [&](Sound& s, double L) {
        // The second take has no rocket or boom and keeps this early value, so its crackle starts
        // from 0.2 s. In the first take the whistle ends at 0.85 s and the boom follows at 0.9 s.
        double boomAt = 0.05;
        if (which == 1) {
            place(s, chirp(900, 2600, 0.8, [](double t) { return gate(t, 0.05, 0.8, 0.1) * 0.3; }),
                  0.05, 0.6, -0.2);
            boomAt = 0.9;
            Mono boom = modal({{55, 1.0, 0.25}, {90, 0.5, 0.15}}, 1.2, 0.004);
            Mono thump =
                noiseBurst(rng, 0.6, 300, 0.6, [](double t) { return hit(t, 0.003, 0.12); });
            place(s, boom, boomAt, 0.8, 0);
            place(s, thump, boomAt, 0.6, 0);
        }
        // The window leaves 0.15 s at the end of the take, and the level falls by e^-t: sparks
        // start from 1.05 to 2.85 s in the first take and from 0.2 to 1.45 s in the second.
        for (double t : scatter(rng, 60, L - boomAt - 0.3))
            place(s, tick(rng, rng.uniform(2500, 7000), 1.0, 0.002), boomAt + 0.15 + t,
                  0.4 * rng.uniform(0.3, 1.0) * std::exp(-t), rng.uniform(-0.9, 0.9));
        reverb(s, 0.45, 0.8);
    });
}

Take snowSled(Rng& rng, int which) {
    return once(which == 1 ? 2.8 : 1.5, [&](Sound& s, double L) {
        if (which == 1) place(s, swish(rng, L - 0.2, 400, 1800, 0.8), 0.05, 0.7, 0);
        // The sled's bells: the kit's jingle bell, shaken on every step of the runners.
        for (double t = 0.05; t < L - 0.3; t += 0.125)
            place(s, sampled(gmfx::kKit, gmfx::kJingleBell, 0.1, rng.uniform(0.35, 0.6)), t, 0.5,
                  rng.uniform(-0.4, 0.4));
    });
}

Take beverage(Rng& rng, int which) {
    if (which == 2)  // the cup shaken, ice rattling
        return once(1.3, [&](Sound& s, double) {
            for (double t : scatter(rng, 14, 0.9))
                place(s, clink(rng, rng.uniform(1800, 3000), 0.05), 0.05 + t, 0.5,
                      rng.uniform(-0.3, 0.3));
        });
    return once(2.6, [&](Sound& s, double) {
        Mono slurp(frames(1.3));
        Svf f;
        for (size_t i = 0; i < slurp.size(); ++i) {
            double t = i / kRate;
            // The centre swings between 200 and 1200 Hz seven times a second, which makes the
            // gurgle. The noise is shaped before it enters the filter, so the filter's ringing
            // smooths the rough random level.
            f.set(700 + 500 * std::sin(kTwoPi * 7 * t), 4.0);
            slurp[i] = f.bandpass(
                float(rng.bipolar() * gate(t, 0.1, 1.3, 0.3) * (0.6 + 0.4 * rng.uniform())));
        }
        place(s, slurp, 0.1, 0.8, 0);
        for (double t : scatter(rng, 6, 0.8))
            place(s, clink(rng, rng.uniform(1800, 2800), 0.06), 1.5 + t, 0.4,
                  rng.uniform(-0.3, 0.3));
    });
}

Take marbleFloor(Rng& rng, int which) {
    return once(which == 1 ? 3.0 : 1.6, [&](Sound& s, double) {
        steps(s, rng, which == 1 ? 4 : 2, 0.55, [&] { return footstep(rng, 2600, 260, 1.0); });
        // The near-full wet level and large room make the hall. The fourth step falls at 1.87 s at
        // the latest, so more than a second of the 3 s take is left for its echoes.
        reverb(s, 0.9, 0.95, 0.3);
    });
}

Take ticketPrint(Rng& rng, int which) {
    return once(which == 1 ? 2.4 : 1.3, [&](Sound& s, double) {
        double buzzLength = which == 1 ? 1.4 : 0.6;
        Mono buzz(frames(buzzLength));
        for (size_t i = 0; i < buzz.size(); ++i) {
            // A 40 Hz square wave is the print head's buzz, with noise mixed in. The band pass
            // around 900 Hz then strips most of the low fundamental and leaves the harmonics as a
            // rasp.
            double t = i / kRate, step = std::fmod(t * 40, 1.0) < 0.5 ? 1.0 : -1.0;
            buzz[i] = float(step * 0.3 * gate(t, 0.02, buzzLength, 0.05) + rng.bipolar() * 0.1);
        }
        Biquad lp = Biquad::bandpass(900, 1.2);
        lp.run(buzz);
        place(s, buzz, 0.05, 0.9, 0);
        place(s, rustle(rng, 0.3, 3000, 1.0), buzzLength + 0.15, 0.8, 0.2);
    });
}

Take pouringDrinks(Rng& rng, int which) {
    return once(which == 1 ? 3.0 : 1.5, [&](Sound& s, double) {
        double pour = which == 1 ? 2.4 : 0.9;
        Mono stream(frames(pour));
        Svf f;
        for (size_t i = 0; i < stream.size(); ++i) {
            double u = i / double(stream.size());
            // `u` is the share of the pour that is done, so the note climbs from 400 to 1300 Hz
            // over either length of pour.
            f.set(400 + 900 * u, 3.0);  // the glass fills and its note rises
            stream[i] = f.bandpass(float(rng.bipolar() * gate(u * pour, 0.1, pour, 0.2)));
        }
        place(s, stream, 0.05, 0.7, 0);
        // Bubble pitch follows the same filling: from 300 Hz at the start to 1000 Hz at the end,
        // plus up to 200 Hz of scatter.
        for (double t : scatter(rng, which == 1 ? 40 : 16, pour))
            place(s, bubble(300 + 700 * t / pour + rng.uniform(0, 200), 0.06, 3, 0.015), 0.05 + t,
                  0.35, rng.uniform(-0.2, 0.2));
        if (which == 2) place(s, clink(rng, 1600, 0.3), pour + 0.1, 0.5, 0.2);
    });
}

Take woodenDoor(Rng& rng, int which) {
    if (which == 2)  // shut
        return once(1.4, [&](Sound& s, double) {
            // The creak lasts from 0.05 to 0.45 s, the slam falls on its very end and the latch
            // clicks 20 ms later. Moving one means moving the other two.
            place(s, creak(rng, 0.4, 60, 30, 560), 0.05, 0.5, 0);
            place(s, knock(rng, 90, 0.08), 0.45, 1.0, 0);
            place(s, tick(rng, 2000, 2.0, 0.004), 0.47, 0.4, 0);
            reverb(s, 0.3, 0.6);
        });
    return once(2.6, [&](Sound& s, double) {
        place(s, tick(rng, 1800, 2.0, 0.005), 0.05, 0.6, 0);
        place(s, creak(rng, 1.8, 28, 85, 600), 0.2, 0.9, 0.1);
        reverb(s, 0.3, 0.6);
    });
}

Take telephone(int which) {
    const int rings = which == 1 ? 2 : 1;
    return once(rings * 1.4 + 0.6, [&](Sound& s, double) {
        // The SoundFont's telephone bell, rung a second at a time and softened:
        // its bright harmonics gone above 4.5 kHz.
        Mono ring = sampled(gmfx::kTelephone, 72, 1.0, 0.7);
        // Filtered once before the rings are placed, so both rings are the same voice. They start
        // 1.4 s apart and the voice is asked for at 1 s, which leaves the pause of a telephone
        // between them.
        steepLowpass(ring, 4500);
        for (int r = 0; r < rings; ++r) place(s, ring, 0.05 + r * 1.4, 0.8, 0.1);
        reverb(s, 0.15, 0.3);
    });
}

Take printer(Rng& rng, int which) {
    return once(which == 1 ? 3.0 : 1.4, [&](Sound& s, double L) {
        if (which == 1) {
            // The passes last 0.55 s and start every 0.8 s. Each is followed 50 ms after its end
            // by the tick of the carriage: the first runs from 0.1 to 0.65 s and ticks at 0.7 s.
            for (int pass = 0; pass < 3; ++pass) {
                Mono zip = swish(rng, 0.55, 1200, 2400, 3.0);
                place(s, zip, 0.1 + pass * 0.8, 0.7, pass % 2 ? 0.4 : -0.4);
                place(s, tick(rng, 1500, 2.0, 0.01), 0.7 + pass * 0.8, 0.5, 0);
            }
            place(s, hum(120, L - 0.2, 0.5), 0.05, 0.05, 0);
        }
        // Placed from the end of the take, so the paper comes out after the last tick at 2.3 s
        // overlaps its start at 2.2 s, and alone at 0.6 s in the short take.
        place(s, rustle(rng, 0.6, 2000, 0.6), L - 0.8, 0.7, 0.2);
        place(s, swish(rng, 0.4, 800, 2500, 1.0), L - 0.6, 0.5, 0.2);
    });
}

Take heels(Rng& rng, int which) {
    return once(which == 1 ? 3.0 : 1.4, [&](Sound& s, double) {
        steps(s, rng, which == 1 ? 5 : 2, 0.48, [&] { return footstep(rng, 2100, 320, 1.2); });
        reverb(s, 0.35, 0.6);
    });
}

Take middleOf(int n, int which, Rng& rng) {
    switch (n) {
        case 6: return carViewing(rng, which);
        case 7: return muddyRoad(rng, which);
        case 11: return umbrella(rng, which);
        case 13: return choppingBoard(rng, which);
        case 19: return blackboard(rng, which);
        case 26: return soda(rng, which);
        case 29: return feetInWater(rng, which);
        case 33: return iceFlakes(rng, which);
        case 38: return wrappingPaper(rng, which);
        case 39: return snowFootprint(rng, which);
        case 40: return children(rng, which);
        case 41: return firework(rng, which);
        case 42: return snowSled(rng, which);
        case 44: return beverage(rng, which);
        case 47: return marbleFloor(rng, which);
        case 48: return ticketPrint(rng, which);
        case 51: return pouringDrinks(rng, which);
        case 64: return woodenDoor(rng, which);
        case 67: return telephone(which);
        case 69: return printer(rng, which);
        case 70: return heels(rng, which);
    }
    throw std::logic_error("figurine without a middle recipe");
}

// ---- short figurines: two quick sounds

Mono squeak(double from, double peak, double seconds, Rng& rng) {
    Mono out(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // One half sine shapes both pitch and loudness: 850 Hz rises to 1300 Hz in the middle and
        // returns, while the level goes from zero to full and back. Phase is summed so the bend
        // stays smooth, and the overtone uses twice that phase to stay locked to it.
        double u = i / double(out.size()), f = from + (peak - from) * std::sin(kPi * u);
        phase += f / kRate;
        out[i] = float(
            (std::sin(kTwoPi * phase) + 0.3 * std::sin(2 * kTwoPi * phase) + 0.05 * rng.bipolar()) *
            std::sin(kPi * u));
    }
    return out;
}

Take shortOf(int n, int which, Rng& rng) {
    const bool first = which == 1;
    // All short figurines share a 1.2 s take, whatever they place in it, and get the room of
    // once() on top of a reverb of their own. A voice that needs longer has to be shortened or the
    // shared length raised.
    return once(1.2, [&](Sound& s, double) {
        switch (n) {
            case 1:  // stuffed doll: a squeak, or a soft pat and a low squeak
                if (first)
                    place(s, squeak(850, 1300, 0.32, rng), 0.02, 0.8, 0);
                else {
                    place(s,
                          noiseBurst(rng, 0.15, 300, 0.7,
                                     [](double t) { return hit(t, 0.004, 0.03); }),
                          0.02, 0.8, 0);
                    place(s, squeak(600, 850, 0.25, rng), 0.12, 0.6, 0);
                }
                break;
            case 5:  // texting: sent, received
                if (first) {
                    place(s, chirp(700, 1600, 0.18, [](double t) { return hann(t, 0.18); }), 0.02,
                          0.7, 0);
                    place(s, swish(rng, 0.2, 1200, 4000, 1.5), 0.02, 0.3, 0);
                } else {
                    place(s, clink(rng, 1760, 0.15), 0.02, 0.6, 0);
                    place(s, clink(rng, 2349, 0.2), 0.16, 0.6, 0);
                }
                break;
            case 9: {  // frog: ribbit, croak
                const double pitch[] = {first ? 150.0 : 95.0, first ? 130.0 : 85.0};
                const double form[] = {first ? 420.0 : 320.0, 1150, 2400};
                Mono v = voice(first ? 0.35 : 0.55, pitch, 2, form, 0.05, rng);
                // The pulsing turns a held note into a croak. Both rates give about ten pulses: 28
                // Hz over 0.35 s and 18 Hz over 0.55 s. The level dips to a tenth between pulses.
                double rate = first ? 28 : 18;
                for (size_t i = 0; i < v.size(); ++i) {
                    double t = i / kRate;
                    v[i] *= float((0.55 + 0.45 * std::sin(kTwoPi * rate * t)) *
                                  gate(t, 0.02, v.size() / kRate, 0.08));
                }
                place(s, v, 0.02, 0.9, 0);
                break;
            }
            case 18:  // table setting: a plate set down, cutlery
                if (first) {
                    place(s, clink(rng, 880, 0.25), 0.02, 0.7, 0);
                    place(s, knock(rng, 240, 0.02), 0.02, 0.5, 0);
                } else {
                    place(s, jingle(rng, 2400, 0.12), 0.02, 0.6, -0.2);
                    place(s, jingle(rng, 2900, 0.1), 0.12, 0.5, 0.2);
                }
                break;
            case 20:  // clicking a pen
                place(s, tick(rng, 3100, 2.0, 0.004), 0.02, 0.8, 0);
                if (first)
                    place(s, tick(rng, 2700, 2.0, 0.004), 0.16, 0.7, 0);
                else
                    place(s, modal({{1900, 0.3, 0.05}}, 0.2), 0.03, 0.4, 0);  // the spring
                break;
            case 21:  // checking: a tick mark, two quick marks
                if (first) {
                    place(s, rustle(rng, 0.08, 3000, 1.0), 0.02, 0.7, 0);
                    place(s, rustle(rng, 0.18, 3400, 1.0), 0.11, 0.8, 0);
                } else {
                    place(s, rustle(rng, 0.1, 3600, 1.0), 0.02, 0.8, 0);
                    place(s, rustle(rng, 0.1, 3600, 1.0), 0.2, 0.8, 0);
                }
                break;
            case 23:  // a page turned, a slower page
                place(s, swish(rng, first ? 0.3 : 0.5, 900, 4500, 1.0), 0.02, 0.7, 0);
                place(s, rustle(rng, first ? 0.25 : 0.4, 3000, 0.5), 0.05, 0.5, 0);
                break;
            case 24:  // snacks: a bite, a wrapper
                if (first)
                    place(s, crunch(rng, 0.3, 2200, 500), 0.02, 0.9, 0);
                else
                    place(s, rustle(rng, 0.5, 3800, 0.95), 0.02, 0.8, 0);
                break;
            case 27: {  // gull: a long cry, laughing calls
                const double form[] = {1300, 2600, 3600};
                if (first) {
                    const double pitch[] = {800, 1300, 1150, 700};
                    Mono v = voice(0.55, pitch, 4, form, 0.1, rng);
                    for (size_t i = 0; i < v.size(); ++i)
                        v[i] *= float(gate(i / kRate, 0.03, 0.55, 0.15));
                    place(s, v, 0.02, 0.8, 0);
                } else {
                    // Calls of 0.14 s start 0.17 s apart, so 30 ms of silence separates the
                    // laughs.
                    for (int k = 0; k < 3; ++k) {
                        const double pitch[] = {1000, 1200, 900};
                        Mono v = voice(0.14, pitch, 3, form, 0.1, rng);
                        for (size_t i = 0; i < v.size(); ++i) v[i] *= float(hann(i / kRate, 0.14));
                        place(s, v, 0.02 + k * 0.17, 0.8, 0);
                    }
                }
                reverb(s, 0.25, 0.6);
                break;
            }
            case 30:  // pebbles clicked together, a pebble dropped in water
                if (first) {
                    place(s, knock(rng, 2400, 0.006), 0.02, 0.8, 0);
                    place(s, knock(rng, 2700, 0.006), 0.14, 0.6, 0);
                } else {
                    place(s, drip(rng, 600), 0.02, 0.8, 0);
                    place(s, splash(rng, 0.2), 0.02, 0.4, 0);
                }
                break;
            case 32:  // watermelon: a hollow knock, a juicy bite
                if (first) {
                    place(s, knock(rng, 170, 0.07), 0.02, 0.9, 0);
                    place(s, knock(rng, 180, 0.07), 0.2, 0.7, 0);
                } else {
                    place(s, crunch(rng, 0.25, 1500, 400), 0.02, 0.8, 0);
                    place(s, fadedBed(rng, 0.3, 600, 3000, 0.02, 0.15), 0.1, 0.1, 0);
                }
                break;
            // The long ring lasts 1.15 s from 0.02 s and ends at 1.17 s, just inside the 1.2 s
            // take. The three shaken ones overlap, starting 0.11 s apart.
            case 37:  // a hand bell: one ring, a little shake
                if (first)
                    place(s, bell(880, 1.15, 0.45), 0.02, 0.8, 0);
                else
                    for (int k = 0; k < 3; ++k)
                        place(s, bell(1175, 0.7, 0.25), 0.02 + k * 0.11, 0.5, 0);
                break;
            case 43:  // popcorn: a munch, a pop
                if (first)
                    place(s, crunch(rng, 0.35, 1300, 300), 0.02, 0.9, 0);
                else {
                    place(s,
                          noiseBurst(rng, 0.06, 1400, 1.2,
                                     [](double t) { return hit(t, 0.0005, 0.01); }),
                          0.02, 0.9, 0);
                    place(s, knock(rng, 420, 0.012), 0.02, 0.4, 0);
                }
                break;
            case 45:  // nacho: a big crunch, two crunches
                place(s, crunch(rng, 0.3, 1800, 700), 0.02, 0.9, 0);
                // The first crunch ends at 0.32 s, so the second at 0.4 s is heard as a separate
                // bite.
                if (!first) place(s, crunch(rng, 0.25, 2000, 600), 0.4, 0.8, 0);
                break;
            case 52:  // iced coffee: ice in the glass, a sip through the straw
                if (first) {
                    place(s, clink(rng, 2600, 0.1), 0.02, 0.7, 0);
                    place(s, clink(rng, 2300, 0.1), 0.13, 0.5, 0);
                } else {
                    place(s, noiseBurst(rng, 0.4, 900, 3.0, [](double t) { return hann(t, 0.4); }),
                          0.02, 0.8, 0);
                }
                break;
            case 53:  // dessert plate: a fork taps, the plate is set down
                if (first) {
                    place(s, clink(rng, 1350, 0.12), 0.02, 0.6, 0);
                    place(s, clink(rng, 1350, 0.12), 0.2, 0.5, 0);
                } else {
                    place(s, clink(rng, 720, 0.22), 0.02, 0.7, 0);  // damped by the table
                    place(s, knock(rng, 260, 0.02), 0.02, 0.4, 0);
                }
                break;
            case 54:  // crispy bread: the crust, torn
                if (first)
                    place(s, crunch(rng, 0.35, 2600, 900), 0.02, 0.9, 0);
                else {
                    place(s, rustle(rng, 0.3, 1500, 0.7), 0.02, 0.6, 0);
                    place(s, crunch(rng, 0.2, 2000, 400), 0.15, 0.6, 0);
                }
                break;
            case 56:  // keys: a jingle, turned in the lock
                if (first)
                    for (double t : scatter(rng, 6, 0.3))
                        place(s, jingle(rng, rng.uniform(2500, 4000), 0.15), 0.02 + t, 0.4,
                              rng.uniform(-0.3, 0.3));
                else {
                    place(s, tick(rng, 1800, 2.0, 0.006), 0.02, 0.7, 0);
                    place(s, knock(rng, 700, 0.015), 0.18, 0.8, 0);
                }
                break;
            case 59:  // knock knock, knock knock knock
                for (int k = 0; k < (first ? 2 : 3); ++k)
                    place(s, knock(rng, 165, 0.05), 0.02 + k * (first ? 0.22 : 0.16), 0.9, 0);
                reverb(s, 0.2, 0.5);
                break;
            case 62:  // gems: a rising sparkle, a shimmer
                if (first) {
                    const double notes[] = {2093, 2637, 3136, 4186};
                    for (int k = 0; k < 4; ++k)
                        place(s, clink(rng, notes[k], 0.2), 0.02 + k * 0.07, 0.4, -0.3 + k * 0.2);
                } else {
                    place(s, bell(2637, 0.9, 0.3), 0.02, 0.4, 0);
                    for (double t : scatter(rng, 8, 0.5))
                        place(s, clink(rng, rng.uniform(3500, 5500), 0.05), 0.05 + t, 0.2,
                              rng.uniform(-0.6, 0.6));
                }
                reverb(s, 0.3, 0.5);
                break;
            case 63:  // coin bag: coins jingle, one coin drops
                if (first) {
                    place(s,
                          noiseBurst(rng, 0.1, 400, 0.7,
                                     [](double t) { return hit(t, 0.003, 0.02); }),
                          0.02, 0.5, 0);
                    for (double t : scatter(rng, 8, 0.35))
                        place(s, jingle(rng, rng.uniform(3000, 4500), 0.1), 0.03 + t, 0.35,
                              rng.uniform(-0.3, 0.3));
                } else {
                    // One coin bouncing: the same pitch three times, with gaps that shrink from
                    // 0.16 to 0.1 s while level and ring both fall.
                    place(s, clink(rng, 3300, 0.25), 0.02, 0.6, 0);
                    place(s, clink(rng, 3300, 0.15), 0.18, 0.35, 0);
                    place(s, clink(rng, 3300, 0.1), 0.28, 0.2, 0);
                }
                break;
            case 71:  // a chair: a squeak, rolled and sat on
                if (first)
                    place(s, creak(rng, 0.3, 120, 190, 1100), 0.02, 0.8, 0);
                else {
                    place(s, fadedBed(rng, 0.4, 100, 900, 0.03, 0.1), 0.02, 0.4, 0);
                    // The rolling fades out at 0.02 + 0.4 = 0.42 s, and the thud of sitting down
                    // falls on that moment.
                    place(s, knock(rng, 130, 0.04), 0.42, 0.6, 0);
                }
                break;
            case 72:  // a click, a double click
                place(s, tick(rng, 3400, 2.5, 0.003), 0.02, 0.8, 0);
                place(s, knock(rng, 900, 0.008), 0.02, 0.4, 0);
                if (!first) {
                    place(s, tick(rng, 3400, 2.5, 0.003), 0.14, 0.8, 0);
                    place(s, knock(rng, 900, 0.008), 0.14, 0.4, 0);
                }
                break;
            default: throw std::logic_error("figurine without a short recipe");
        }
    });
}

}  // namespace

Take figurineSound(int number, int which) {
    // Number and take share one seed, as figurine 7, take 2 giving 72, so the two takes of a short
    // or middle figurine differ. `number` also indexes both tables unchecked, and the short table
    // is asked first.
    Rng rng("figurine", uint64_t(number * 10 + which));
    if (kShortFigurines[number]) return shortOf(number, which, rng);
    if (kMiddleFigurines[number]) return middleOf(number, which, rng);
    // The loop has a generator seeded by the number alone. Both takes therefore draw the identical
    // loop, which is what makes the second a true moment of the first; using `rng` here would cut
    // it from a different loop.
    Rng loopRng("figurine loop", uint64_t(number));
    Take whole = loopOf(number, loopRng);
    // The first take goes out with its tail still unfolded and its loop length set, while
    // momentOf() folds its own copy and returns a plain clip. A call draws the whole loop even
    // when just the moment is wanted.
    return which == 1 ? std::move(whole) : momentOf(std::move(whole));
}

}  // namespace assetgen
