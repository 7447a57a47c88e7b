/*
 * Builds everyday sounds as mono sample buffers by layering noise bursts, decaying partials,
 * bubbles and filtered noise. Larger recipes reuse smaller ones: a footstep is a knock with a tick
 * mixed in, and a clink carries a tick as its attack. Each recipe returns a buffer of its own,
 * which place() can then mix into a stereo sound. Variation comes from the caller's Rng, so adding
 * or reordering draws in one recipe also changes whatever is drawn later from the same generator.
 */
#include "tools/assetgen/Foley.h"

#include <algorithm>

namespace assetgen {

Mono tick(Rng& rng, double hz, double q, double tau) {
    // Long enough for the ping's ring to die away, not be cut off.
    Mono out = noiseBurst(rng, tau * 16, hz, q, [&](double t) { return hit(t, 0.0003, tau); });
    // The ping sits half as high again as the noise and has twice its decay. At the default tau of
    // 0.006 both last 96 ms, eight times the ping's 12 ms decay. The mixing loop checks only the
    // noise's size, so the two lengths must stay equal.
    Mono ping = modal({{hz * 1.5, 0.25, tau * 2}}, tau * 16, 0.0003);
    for (size_t i = 0; i < out.size(); ++i) out[i] += ping[i];
    return out;
}

Mono knock(Rng& rng, double hz, double tau) {
    // The higher a partial, the weaker it is and the sooner it dies: at tau 0.05 the lowest has 50
    // ms and the highest 15 ms.
    Mono out = modal({{hz, 1.0, tau},
                      {hz * 2.32, 0.5, tau * 0.6},
                      {hz * 3.91, 0.25, tau * 0.4},
                      {hz * 5.6, 0.12, tau * 0.3}},
                     tau * 7, 0.0008);
    Mono hitNoise =
        noiseBurst(rng, 0.02, hz * 4, 0.8, [](double t) { return hit(t, 0.0003, 0.003); });
    // The burst is 20 ms whatever tau is, while the body lasts tau * 7, so a very small tau makes
    // the body the shorter one; hence both bounds.
    for (size_t i = 0; i < hitNoise.size() && i < out.size(); ++i) out[i] += 0.5f * hitNoise[i];
    return out;
}

Mono clink(Rng& rng, double hz, double tau) {
    // One draw detunes the second and fourth partials together by up to 2%, so repeated clinks
    // differ while the pitch heard at hz stays.
    double j = rng.uniform(0.98, 1.02);
    Mono out = modal({{hz, 0.8, tau},
                      {hz * 2.76 * j, 0.5, tau * 0.6},
                      {hz * 5.40, 0.3, tau * 0.4},
                      {hz * 8.93 * j, 0.15, tau * 0.25}},
                     tau * 6, 0.0005);
    Mono t = tick(rng, hz * 3, 1.5, 0.002);
    for (size_t i = 0; i < t.size() && i < out.size(); ++i) out[i] += 0.4f * t[i];
    return out;
}

Mono jingle(Rng& rng, double hz, double tau) {
    std::vector<Mode> modes;
    const double ratios[] = {1.0, 1.47, 2.09, 2.56, 3.39, 4.1};
    // Each partial strays up to 3% from its ratio, and its level is divided by that ratio so the
    // high ones don't dominate.
    for (double r : ratios)
        modes.push_back({hz * r * rng.uniform(0.97, 1.03), rng.uniform(0.3, 1.0) / r,
                         tau * rng.uniform(0.5, 1.0)});
    return modal(modes, tau * 6, 0.0003);
}

Mono bell(double hz, double seconds, double tau) {
    // The partial an octave below rings longest, 1.6 times tau, and 1.19 is close to a minor
    // third. The length is given apart from tau, so a short one cuts the ring off.
    return modal({{hz * 0.5, 0.35, tau * 1.6},
                  {hz, 1.0, tau},
                  {hz * 1.19, 0.45, tau * 0.8},
                  {hz * 1.5, 0.35, tau * 0.6},
                  {hz * 2.0, 0.5, tau * 0.5},
                  {hz * 2.51, 0.2, tau * 0.35},
                  {hz * 3.0, 0.18, tau * 0.3},
                  {hz * 4.2, 0.1, tau * 0.2}},
                 seconds, 0.001);
}

Mono crunch(Rng& rng, double seconds, double hz, double density) {
    // A grain lasts 20 ms and may start at the very end, so 30 ms of extra room lets the last one
    // finish.
    Mono out(frames(seconds) + frames(0.03));
    // The count is rounded down: a density of 90 over 0.25 s gives 22 grains, and a product below
    // 1 gives silence.
    int grains = int(density * seconds);
    for (int g = 0; g < grains; ++g) {
        double at = rng.uniform(0, seconds);
        // Denser and louder in the middle of the bite.
        double weight = hann(at, seconds) * rng.uniform(0.3, 1.0);
        double pitch = hz * rng.uniform(0.6, 1.6), tau = rng.uniform(0.0015, 0.004);
        Mono grain =
            noiseBurst(rng, 0.02, pitch, 1.2, [&](double t) { return hit(t, 0.0002, tau); });
        int start = frames(at);
        for (size_t i = 0; i < grain.size() && start + i < out.size(); ++i)
            out[start + i] += float(weight) * grain[i];
    }
    return out;
}

Mono rustle(Rng& rng, double seconds, double hz, double roughness) {
    Mono out(frames(seconds));
    Biquad band = Biquad::bandpass(hz, 0.7), high = Biquad::highpass(900);
    double level = 0, target = 0;
    int hold = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (--hold <= 0) {
            // Roughness is the chance that a stretch is loud. A new level is picked every 40 to
            // 400 samples, about 1 to 8 ms at 48 kHz, and the first on the first sample, as hold
            // starts at zero.
            target = rng.chance(roughness) ? rng.uniform(0.5, 1.0) : rng.uniform(0.0, 0.25);
            hold = rng.range(40, 400);
        }
        // The level covers 2% of the remaining distance per sample, a time constant of about 1 ms,
        // so a jump in target crackles without a hard click.
        level += (target - level) * 0.02;
        double env = hann(i / kRate, seconds);
        out[i] = high.process(band.process(float(rng.bipolar() * level * env)));
    }
    return out;
}

Mono swish(Rng& rng, double seconds, double fromHz, double toHz, double q) {
    Mono out(frames(seconds));
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        double u = i / double(out.size());
        // The sweep moves by equal ratios, not equal steps: from 400 to 6400 Hz it passes 1600
        // halfway. Both frequencies must therefore be above zero.
        f.set(fromHz * std::pow(toHz / fromHz, u), q);
        // u stays below 1, so the sine is never negative and the fractional power stays defined.
        double env = std::pow(std::sin(kPi * u), 1.5);
        out[i] = f.bandpass(float(rng.bipolar() * env));
    }
    return out;
}

Mono drip(Rng& rng, double hz) {
    Mono out = bubble(hz, 0.12, rng.uniform(4, 9), rng.uniform(0.012, 0.025));
    // A soft splash, low-passed: water heard close by is round, not hissing.
    Mono spray = noiseBurst(rng, 0.03, 3500, 0.8, [](double t) { return hit(t, 0.001, 0.004); });
    // Only the spray's size is checked because the bubble, at 120 ms, outlasts its 30 ms.
    for (size_t i = 0; i < spray.size(); ++i) out[i] += 0.25f * spray[i];
    Biquad soft = Biquad::lowpass(6000);
    soft.run(out);
    return out;
}

Mono footstep(Rng& rng, double clickHz, double bodyHz, double click) {
    Mono out = knock(rng, bodyHz, 0.03);
    Mono heel = tick(rng, clickHz, 1.5, 0.005);
    for (size_t i = 0; i < heel.size() && i < out.size(); ++i) out[i] += float(click) * heel[i];
    Biquad soft = Biquad::lowpass(3500);
    soft.run(out);
    // The landing fade comes after the low-pass and covers the first 96 samples at 48 kHz,
    // starting from exactly zero.
    const int land = frames(0.002);
    for (int i = 0; i < land && i < int(out.size()); ++i) out[size_t(i)] *= float(i) / land;
    return out;
}

Mono splash(Rng& rng, double size) {
    // Size runs the whole recipe: 0 gives 0.25 s and 4 bubbles, 1 gives 0.6 s and 12. Bubble pitch
    // is divided by 0.6 + size, so bigger splashes sound deeper.
    double seconds = 0.25 + 0.35 * size;
    Mono out = noiseBurst(rng, seconds, 2500, 0.5,
                          [&](double t) { return hit(t, 0.004, 0.05 + 0.08 * size); });
    Biquad hp = Biquad::highpass(600);
    // Run before the bubbles are added, so it thins the spray and leaves their low pitches alone.
    hp.run(out);
    int bubbles = 4 + int(8 * size);
    for (int b = 0; b < bubbles; ++b) {
        Mono bb = bubble(rng.uniform(300, 1400) / (0.6 + size), 0.1, rng.uniform(2, 6),
                         rng.uniform(0.01, 0.03));
        int at = frames(rng.uniform(0.0, seconds * 0.7));
        for (size_t i = 0; i < bb.size() && at + i < out.size(); ++i) out[at + i] += 0.5f * bb[i];
    }
    return out;
}

Mono squelch(Rng& rng) {
    Mono out = modal({{rng.uniform(70, 95), 1.0, 0.04}, {180, 0.3, 0.02}}, 0.35, 0.004);
    Mono wet = noiseBurst(rng, 0.3, 900, 0.9, [](double t) { return hann(t, 0.22); });
    for (size_t i = 0; i < wet.size(); ++i) out[i] += 0.5f * wet[i];
    for (int b = 0; b < 3; ++b) {
        Mono bb = bubble(rng.uniform(150, 320), 0.12, rng.uniform(1, 3), 0.03);
        // The last bubble starts at 0.2 s at the latest and lasts 0.12 s, which fits the 0.35 s
        // body.
        int at = frames(0.08 + b * rng.uniform(0.03, 0.06));
        for (size_t i = 0; i < bb.size() && at + i < out.size(); ++i) out[at + i] += 0.6f * bb[i];
    }
    return out;
}

Mono creak(Rng& rng, double seconds, double fromRate, double toRate, double body) {
    Mono pulses(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < pulses.size(); ++i) {
        double u = i / double(pulses.size());
        // The rate glides along a half cosine, slow to leave and slow to arrive: from 20 to 60
        // pulses a second it passes 40 halfway.
        double rate = fromRate + (toRate - fromRate) * (0.5 - 0.5 * std::cos(kPi * u));
        rate *= 1.0 + 0.15 * rng.bipolar();
        phase += rate / kRate;
        if (phase >= 1.0) {
            // Subtracting 1 instead of clearing the phase keeps the remainder, so rounding to
            // whole samples does not slow the pulses.
            phase -= 1.0;
            pulses[i] = float(rng.uniform(0.5, 1.0));
        }
    }
    Mono out(pulses.size());
    Biquad f1 = Biquad::bandpass(body, 6), f2 = Biquad::bandpass(body * 2.7, 5),
           f3 = Biquad::bandpass(body * 5.1, 4);
    for (size_t i = 0; i < out.size(); ++i) {
        double env = gate(i / kRate, 0.05, seconds, 0.12);
        float x = pulses[i];
        out[i] = float(env * (f1.process(x) + 0.6 * f2.process(x) + 0.3 * f3.process(x)));
    }
    return out;
}

Mono hum(double hz, double seconds, double brightness) {
    Mono out(frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate, v = 0;
        // Harmonic h has the level brightness^(h-1) / h: at 0.5 the first three are 1, 0.25 and
        // about 0.08, and at 0 only the fundamental is left. Nothing fades the ends; the harmonics
        // all return to their starting phase only when hz * seconds is a whole number.
        for (int h = 1; h <= 6; ++h)
            v += std::sin(kTwoPi * hz * h * t) * std::pow(brightness, h - 1) / h;
        out[i] = float(v);
    }
    return out;
}

Mono bed(Rng& rng, double seconds, double lowHz, double highHz, bool pink) {
    // The filters ring on a little after the noise stops, so a loop folds whole.
    const int noise = frames(seconds);
    Mono out(noise + frames(0.2));
    Pink p;
    Biquad hp = Biquad::highpass(lowHz), lp = Biquad::lowpass(highHz);
    for (int i = 0; i < int(out.size()); ++i) {
        // Past the noise the filters are fed zeros, so the extra 200 ms holds just their ring,
        // which foldLoop later adds onto the loop's start.
        float x = i < noise ? (pink ? p.next(rng) * 3.0f : float(rng.bipolar())) : 0.0f;
        out[i] = lp.process(hp.process(x));
    }
    return out;
}

Mono voice(double seconds, const double* pitch, int points, const double* formants, double breath,
           Rng& rng) {
    Mono source(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        // Spreads the pitch points evenly over the sound and interpolates between neighbours: with
        // 4 points, u = 1.5 lies midway between the second and third. At least two points are
        // needed, since pitch[k + 1] is read as well.
        double u = double(i) / source.size() * (points - 1);
        int k = std::min(points - 2, int(u));
        double f = pitch[k] + (pitch[k + 1] - pitch[k]) * (u - k);
        // Adding up the phase keeps the wave continuous while the pitch glides; computing it from
        // time and the current pitch would make it jump.
        phase += f / kRate;
        // A soft glottal pulse: a raised cosine burst once per period.
        double frac = phase - std::floor(phase);
        double pulse = frac < 0.35 ? 0.5 - 0.5 * std::cos(kTwoPi * frac / 0.35) : 0.0;
        // The pulse averages 0.35 * 0.5 = 0.175 over a period, so taking 0.17 off removes nearly
        // all of its constant offset.
        source[i] = float(pulse - 0.17 + breath * rng.bipolar());
    }
    Mono out(source.size());
    Biquad f[3] = {Biquad::bandpass(formants[0], 5), Biquad::bandpass(formants[1], 6),
                   Biquad::bandpass(formants[2], 7)};
    Biquad soft = Biquad::lowpass(std::max(formants[2] * 1.4, 3500.0));  // no hiss above the voice
    for (size_t i = 0; i < out.size(); ++i) {
        float x = source[i];
        out[i] = soft.process(f[0].process(x) + 0.6f * f[1].process(x) + 0.3f * f[2].process(x));
    }
    return out;
}

void place(Sound& s, const Mono& m, double at, double gain, double pan) {
    s.add(m, frames(at), gain, pan);
}

}  // namespace assetgen
