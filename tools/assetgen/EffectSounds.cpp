// Interface effects, the tutorial's typing blips and the bubble toys' pops:
// short, soft and rounded, built from tuned chimes, wood and air.
#include <functional>
#include <stdexcept>

#include "tools/assetgen/Foley.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

namespace {

// A soft mallet note: a marimba-like bar.
Mono bar(double hz, double tau = 0.25) {
    // Five time constants of buffer let the fundamental decay to about e^-5, under one percent,
    // before the note is cut, so the default 0.25 s tau gives 1.25 s of sound. The upper partials
    // decay four and ten times faster, which leaves a nearly pure tone after the strike.
    return modal({{hz, 1.0, tau}, {hz * 3.99, 0.25, tau * 0.25}, {hz * 9.9, 0.06, tau * 0.1}},
                 tau * 5, 0.002);
}
// A glassy chime note.
Mono chime(double hz, double tau = 0.4) {
    // Partials at 2 and 2.76 times the pitch, the second of them not a whole multiple, give the
    // ring its glassy edge. They die in half and under a third of the fundamental's time, and the
    // attack is half as long as the one in bar().
    return modal({{hz, 1.0, tau}, {hz * 2.0, 0.2, tau * 0.5}, {hz * 2.76, 0.15, tau * 0.3}},
                 tau * 5, 0.001);
}

// Draws one effect into a buffer of fixed length. The second field of Take stays zero because
// nothing here loops. The room is added after the body has run, so all layers share one space, and
// a wet of 0 skips the reverb altogether.
Take take(double seconds, const std::function<void(Sound&)>& body, double wet = 0.15) {
    Take t{Sound(frames(seconds)), 0};
    body(t.sound);
    if (wet > 0) reverb(t.sound, wet, 0.2);
    return t;
}

}  // namespace

Take effect(const std::string& name) {
    // The seed depends on the effect's name, so editing one recipe leaves the random details of
    // the others alone. Within a recipe the voices draw from one stream in turn, so adding or
    // moving a call that uses rng changes the voices after it.
    Rng rng("effect", Rng::hash(name));
    if (name == "coin")
        return take(0.5, [&](Sound& s) {
            place(s, chime(1976, 0.12), 0.0, 0.6, 0);
            place(s, chime(2637, 0.25), 0.07, 0.7, 0);
        });
    if (name == "pay")
        return take(0.7, [&](Sound& s) {
            // The two pitches of "coin" in reverse order, so paying falls where earning rises. The
            // jingle enters at 0.14 s, while the second chime is still sounding.
            place(s, chime(2637, 0.1), 0.0, 0.5, 0.1);
            place(s, chime(1976, 0.12), 0.08, 0.5, -0.1);
            place(s, jingle(rng, 3200, 0.12), 0.14, 0.35, 0);
        });
    if (name == "shake")
        return take(
            0.7,
            [&](Sound& s) {
                for (int i = 0; i < 4; ++i)
                    place(s, crunch(rng, 0.12, 4500, 400), i * 0.13, 0.7, i % 2 ? 0.3 : -0.3);
            },
            0.05);
    if (name == "packopen")
        return take(0.8, [&](Sound& s) {
            place(s, rustle(rng, 0.3, 3000, 1.0), 0.0, 0.7, 0);
            place(s, swish(rng, 0.3, 1000, 5000, 1.2), 0.1, 0.6, 0);
            place(s, bubble(500, 0.15, 3, 0.04), 0.35, 0.7, 0);
        });
    if (name == "slide1")
        return take(
            0.5, [&](Sound& s) { place(s, swish(rng, 0.4, 500, 3500, 1.5), 0.0, 0.8, 0); }, 0.1);
    if (name == "slide2")
        return take(0.7, [&](Sound& s) {
            place(s, swish(rng, 0.4, 700, 4000, 1.5), 0.0, 0.7, 0);
            place(s, chime(1568, 0.2), 0.25, 0.4, 0);
        });
    if (name == "slide3")
        return take(
            0.5, [&](Sound& s) { place(s, swish(rng, 0.4, 3000, 600, 1.5), 0.0, 0.8, 0); }, 0.1);
    if (name == "cardflip")
        return take(
            0.35,
            [&](Sound& s) {
                // The tick lands at 0.13 s, just before the 0.15 s swish runs out, so the card
                // seems to touch down at the end of its turn.
                place(s, swish(rng, 0.15, 1500, 5000, 1.0), 0.0, 0.7, 0);
                place(s, tick(rng, 1800, 1.0, 0.006), 0.13, 0.5, 0);
            },
            0.05);
    if (name == "packgone")
        return take(0.6, [&](Sound& s) { place(s, swish(rng, 0.5, 2500, 300, 1.2), 0.0, 0.8, 0); });
    if (name == "packin")
        return take(0.6, [&](Sound& s) {
            place(s, swish(rng, 0.35, 300, 2000, 1.2), 0.0, 0.7, -0.3);
            place(s, knock(rng, 180, 0.04), 0.33, 0.7, 0);
        });
    if (name == "ok")
        return take(0.45, [&](Sound& s) {
            place(s, bar(784, 0.12), 0.0, 0.6, 0);
            place(s, bar(1175, 0.18), 0.08, 0.7, 0);
        });
    if (name == "click")
        return take(
            0.15, [&](Sound& s) { place(s, bar(1400, 0.03), 0.0, 0.7, 0); }, 0.0);
    if (name == "item")
        return take(1.0, [&](Sound& s) {
            place(s, chime(1047, 0.3), 0.0, 0.6, -0.1);
            place(s, chime(1319, 0.35), 0.1, 0.6, 0.1);
        });
    if (name == "newitem")
        return take(
            1.6,
            [&](Sound& s) {
                // A rising C major arpeggio, 80 ms a note, panned -0.3, -0.1, 0.1, 0.3 from left
                // to right. The last note starts at 0.24 s, ahead of the first random clink at
                // 0.35 s.
                const double notes[] = {1047, 1319, 1568, 2093};
                for (int i = 0; i < 4; ++i)
                    place(s, chime(notes[i], 0.35), i * 0.08, 0.5, -0.3 + 0.2 * i);
                for (double t : {0.35, 0.45, 0.6})
                    place(s, clink(rng, rng.uniform(3500, 5000), 0.1), t, 0.15,
                          rng.uniform(-0.7, 0.7));
            },
            0.3);
    if (name == "nocoin")
        return take(0.5, [&](Sound& s) {
            place(s, bar(392, 0.1), 0.0, 0.7, 0);
            place(s, bar(330, 0.14), 0.12, 0.7, 0);
        });
    if (name == "view")
        return take(0.3, [&](Sound& s) { place(s, bubble(700, 0.2, 2.5, 0.04), 0.0, 0.8, 0); });
    if (name == "set")
        return take(
            0.3,
            [&](Sound& s) {
                place(s, knock(rng, 520, 0.03), 0.0, 0.8, 0);
                place(s, bar(1047, 0.06), 0.01, 0.25, 0);
            },
            0.08);
    if (name == "set2")
        return take(0.9, [&](Sound& s) {
            // The last string starts at 4 * 0.05 = 0.2 s and lasts 0.7 s, which ends exactly at
            // the take's 0.9 s. More notes or a wider spacing need a longer take.
            const double notes[] = {523, 659, 784, 1047, 1319};
            for (int i = 0; i < 5; ++i)
                place(s, pluck(notes[i], 0.7, 0.6, rng), i * 0.05, 0.35, -0.4 + 0.2 * i);
        });
    if (name == "result")
        return take(
            1.5,
            [&](Sound& s) {
                // Three bars climb at 0.12 s intervals and the chime on the fourth note keeps that
                // beat at 0.36 s. The second chime doubles notes[1] to 1976 Hz, a third above the
                // 1568 Hz top note, at half its level.
                const double notes[] = {784, 988, 1175, 1568};
                for (int i = 0; i < 3; ++i) place(s, bar(notes[i], 0.15), i * 0.12, 0.6, 0);
                place(s, chime(notes[3], 0.3), 0.36, 0.6, 0);
                place(s, chime(notes[1] * 2, 0.25), 0.36, 0.3, 0);
            },
            0.25);
    if (name == "shot")
        return take(
            0.45,
            [&](Sound& s) {
                place(s, tick(rng, 2500, 1.2, 0.008), 0.0, 0.8, 0);
                place(
                    s,
                    noiseBurst(rng, 0.12, 3000, 0.8, [](double t) { return hit(t, 0.002, 0.025); }),
                    0.04, 0.6, 0);
                place(s, tick(rng, 1800, 1.2, 0.01), 0.1, 0.7, 0);
            },
            0.05);
    // A name that matches no recipe stops the run instead of yielding a silent clip.
    throw std::logic_error("effect without a recipe: " + name);
}

// k runs from 1 to 5 and picks the pitch through pitches[k - 1]; it is not checked here. No reverb
// is applied, which keeps the blips dry when they follow one another quickly.
Take dial(int k) {
    // Little talking blips, each a different vowel-ish colour and pitch.
    static const double pitches[5] = {587, 659, 698, 784, 880};
    Take t{Sound(frames(0.09)), 0};
    Mono blip(frames(0.07));
    for (size_t i = 0; i < blip.size(); ++i) {
        double x = i / kRate, env = gate(x, 0.004, 0.07, 0.04);
        // The factor also multiplies time inside the sine, so the heard pitch climbs twice as fast
        // as f itself: after 0.07 s f is up 2.1 percent but the tone about 4.2 percent, from 587
        // Hz to roughly 612 Hz.
        double f = pitches[k - 1] * (1.0 + 0.3 * x);
        blip[i] = float((std::sin(kTwoPi * f * x) + 0.25 * std::sin(kTwoPi * 2 * f * x)) * env);
    }
    place(t.sound, blip, 0.0, 0.8, 0);
    return t;
}

Take toyPop(int toy, int k) {
    // Toy and clip share one seed number, as in toy 2, clip 3 giving 23. Seeds stay distinct while
    // k is below 10. A toy outside 1 to 5 matches no case and comes back silent.
    Rng rng("toy pop", uint64_t(toy * 10 + k));
    Take t{Sound(frames(0.3)), 0};
    Sound& s = t.sound;
    // Drawn before the switch so that it scales the main pitches of whichever family follows: a
    // 2600 Hz snap falls between 2340 and 2912 Hz.
    double v = rng.uniform(0.9, 1.12);  // each clip of a family a little different
    switch (toy) {
        case 1:  // bubble wrap: a sharp snap
            place(s,
                  noiseBurst(rng, 0.05, 2600 * v, 0.9,
                             [](double x) { return hit(x, 0.0002, 0.006); }),
                  0.0, 0.9, 0);
            place(s, knock(rng, 900 * v, 0.006), 0.0, 0.3, 0);
            break;
        case 2:  // a softer pok
            place(s, bubble(420 * v, 0.12, 2, 0.025), 0.0, 0.9, 0);
            place(s, tick(rng, 1500 * v, 1.0, 0.003), 0.0, 0.3, 0);
            break;
        case 3:  // squeaky pops
            place(s, chirp(900 * v, 1700 * v, 0.09, [](double x) { return hann(x, 0.09); }), 0.0,
                  0.8, 0);
            place(s, tick(rng, 2500 * v, 1.5, 0.002), 0.0, 0.4, 0);
            break;
        case 4:  // the silicone toy's deep thup
            place(s, modal({{180 * v, 1.0, 0.04}, {420 * v, 0.3, 0.02}}, 0.2, 0.003), 0.0, 1.0, 0);
            place(s, noiseBurst(rng, 0.04, 700, 0.8, [](double x) { return hit(x, 0.001, 0.008); }),
                  0.0, 0.4, 0);
            break;
        case 5:  // watery bloops
            place(s, bubble(600 * v, 0.2, 5, 0.035), 0.0, 0.9, 0);
            break;
    }
    reverb(s, 0.08, 0.25);
    return t;
}

}  // namespace assetgen
