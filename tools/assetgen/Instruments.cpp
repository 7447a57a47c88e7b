/*
 * Synthesises single notes and drum hits as mono buffers. playNote turns a MIDI pitch into a
 * frequency, picks a voice for the instrument and scales the result by loudness; playDrum does the
 * same from fixed recipes of noise, struck modes and Foley sounds. Buffers run longer than the
 * asked duration to hold the release, so a caller mixing notes must allow for tails that overlap
 * the next note. Several voices draw from the caller's Rng, so the order of calls affects how they
 * sound.
 */
#include "tools/assetgen/Instruments.h"

#include <algorithm>

#include "tools/assetgen/Foley.h"

namespace assetgen {

namespace {

// Release after the note is let go, so nothing is cut short.
void releaseAfter(Mono& m, double held, double release) {
    int start = frames(held), length = frames(release);
    // The gain falls in a straight line from 1 to 0 over the release, and everything later is
    // silenced. When the held time is past the end of the buffer, nothing changes.
    for (int i = start; i < int(m.size()); ++i) {
        double g = i - start < length ? 1.0 - double(i - start) / length : 0.0;
        m[i] *= float(g);
    }
}

// Phase modulation with the modulator at the note's own frequency, which keeps the overtones
// harmonic. The modulation index sets the brightness: at v = 1 it starts at 2.25 and sinks towards
// 0.25, at v = 0 it starts at 0.65. The tine, 14 times the pitch, fades within a few hundredths of
// a second and colours only the attack.
Mono electricPiano(double hz, double seconds, double v) {
    Mono out(frames(seconds + 1.2));
    double pc = 0, pm = 0, pt = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double index = (0.4 + 1.6 * v) * std::exp(-t / 0.35) + 0.25;
        pm += hz / kRate, pt += hz * 14 / kRate, pc += hz / kRate;
        double mod = std::sin(kTwoPi * pm) * index;
        double tine = std::sin(kTwoPi * pt) * 0.12 * std::exp(-t / 0.03);
        out[i] = float((std::sin(kTwoPi * pc + mod) + tine) * hit(t, 0.002, 1.6));
    }
    releaseAfter(out, seconds, 0.25);
    return out;
}

// Adds up to ten decaying sines, each slightly sharp of its harmonic as on a stiff string: partial
// 10 of a 440 Hz note lies near 4487 Hz, not 4400. Loudness raises only the partials above the
// first, so harder notes are brighter as well.
Mono piano(double hz, double seconds, double v) {
    Mono out(frames(seconds + 1.5));
    const double stretch = 0.0004;
    for (int n = 1; n <= 10; ++n) {
        double f = hz * n * std::sqrt(1 + stretch * n * n);
        // Partials rise with n, so the first one too close to half the sample rate ends the loop;
        // beyond that limit they would fold back as false tones.
        if (f > kRate * 0.45) break;
        double amp = std::pow(n, -1.1) * (n == 1 ? 1.0 : 0.6 + 0.4 * v);
        // Higher partials and higher notes die sooner. The first partial lasts 2.8 s at 440 Hz,
        // 1.4 s at 880 Hz, and the clamp stops it at 5.6 s for 220 Hz and below.
        double tau = 2.8 / std::pow(n, 0.7) * std::clamp(440.0 / hz, 0.5, 2.0);
        double w = kTwoPi * f / kRate, decay = std::exp(-1.0 / (tau * kRate));
        double re = 1, im = 0, cr = std::cos(w), ci = std::sin(w), env = amp;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] += float(im * env);
            // Turns the point (re, im) by w each sample, giving the sine without a call to sin.
            // The new real part waits in nr because the next line still needs the old one.
            double nr = re * cr - im * ci;
            im = re * ci + im * cr, re = nr, env *= decay;
        }
    }
    // A 4 ms fade-in softens the onset. The second bound covers a buffer shorter than that.
    for (int i = 0; i < frames(0.004) && i < int(out.size()); ++i) out[i] *= float(i) / frames(0.004);
    releaseAfter(out, seconds, 0.3);
    return out;
}

// Struck bars and tines: each partial is a ratio to the pitch with a strength, and decays faster
// by the root of its ratio. The marimba's 3.99 partial has about half the decay time of its
// fundamental, 0.175 s against 0.35 s. The note rings one tau past its length before the release
// begins.
Mono modalNote(double hz, double seconds, const std::vector<std::pair<double, double>>& partials,
               double tau, double release) {
    std::vector<Mode> modes;
    for (auto [ratio, amp] : partials) modes.push_back({hz * ratio, amp, tau / std::sqrt(ratio)});
    Mono out = modal(modes, seconds + tau * 4, 0.001);
    releaseAfter(out, seconds + tau, release);
    return out;
}

// Detuned saws through a gentle low pass: pads and strings.
Mono saws(double hz, double seconds, double v, double cutoff, double attack, double vibrato,
          Rng& rng) {
    const double release = 0.6;
    Mono out(frames(seconds + release));
    double phases[3] = {rng.uniform(), rng.uniform(), rng.uniform()};
    // At 440 Hz the three saws lie near 438.7, 440 and 441.8 Hz and beat slowly against each
    // other, which gives the width. Their random start phases keep notes from all beginning alike.
    const double detune[3] = {0.997, 1.0, 1.004};
    Biquad lp = Biquad::lowpass(cutoff, 0.6), lp2 = Biquad::lowpass(cutoff * 1.3, 0.6);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double vib = 1.0 + vibrato * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.4);
        double x = 0;
        for (int k = 0; k < 3; ++k) {
            phases[k] += hz * detune[k] * vib / kRate;
            phases[k] -= std::floor(phases[k]);
            x += 2 * phases[k] - 1;
        }
        // Attack and release multiply, so a note let go before its attack is over still fades
        // without a jump.
        double env = std::min(1.0, t / attack) * (t > seconds ? std::max(0.0, 1 - (t - seconds) / release) : 1.0);
        out[i] = lp2.process(lp.process(float(x / 3 * env * (0.5 + 0.5 * v))));
    }
    return out;
}

Mono flute(double hz, double seconds, double v, Rng& rng) {
    const double release = 0.15;
    Mono out(frames(seconds + release));
    double phase = 0;
    Biquad breath = Biquad::bandpass(hz * 2, 2.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        // Vibrato waits 0.15 s and grows to full depth at 0.45 s; the inner max keeps the depth
        // from going negative before that.
        double vib = 1.0 + 0.006 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
        phase += hz * vib / kRate;
        double tone = std::sin(kTwoPi * phase) + 0.25 * std::sin(2 * kTwoPi * phase) + 0.08 * std::sin(3 * kTwoPi * phase);
        double env = std::min(1.0, t / 0.06) * (t > seconds ? std::max(0.0, 1 - (t - seconds) / release) : 1.0);
        // The breath noise is strongest at the onset, with a factor of 1.3 falling towards 0.3.
        out[i] = float((tone + 0.6 * breath.process(float(rng.bipolar())) * (0.3 + std::exp(-t / 0.05))) * env * (0.6 + 0.4 * v));
    }
    return out;
}

// One voice for both plucked and bowed strings: bowing adds a third harmonic, a slower attack and
// a steady level until the release. The tanh rounds off the peaks before the envelope, so its
// colour stays the same as the note fades.
Mono bass(double hz, double seconds, double v, bool bowed) {
    const double release = bowed ? 0.3 : 0.08;
    Mono out(frames(seconds + release));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        phase += hz / kRate;
        double x = std::sin(kTwoPi * phase) + 0.3 * std::sin(2 * kTwoPi * phase) + (bowed ? 0.15 * std::sin(3 * kTwoPi * phase) : 0);
        double env = bowed ? std::min(1.0, t / 0.08) : hit(t, 0.004, 0.9);
        if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / release);
        out[i] = float(std::tanh(x * 0.9) * env * (0.6 + 0.4 * v));
    }
    return out;
}

}  // namespace

Mono playNote(Instrument instrument, double midi, double seconds, double v, Rng& rng) {
    double hz = midiHz(midi);
    Mono out;
    switch (instrument) {
        case Instrument::ElectricPiano: out = electricPiano(hz, seconds, v); break;
        case Instrument::Piano: out = piano(hz, seconds, v); break;
        case Instrument::Guitar: out = pluck(hz, seconds + 1.5, 0.35 + 0.2 * v, rng, 0.997); releaseAfter(out, seconds + 0.6, 0.3); break;
        // The harp has no releaseAfter and rings on through its buffer, unlike the other plucked
        // voices.
        case Instrument::Harp: out = pluck(hz, seconds + 2.0, 0.55, rng, 0.998); break;
        case Instrument::Ukulele: out = pluck(hz, seconds + 0.8, 0.65, rng, 0.994); releaseAfter(out, seconds + 0.2, 0.15); break;
        case Instrument::Harpsichord: out = pluck(hz, seconds + 0.8, 0.9, rng, 0.995); releaseAfter(out, seconds + 0.1, 0.1); break;
        case Instrument::Marimba: out = modalNote(hz, seconds, {{1, 1.0}, {3.99, 0.3}, {9.9, 0.08}}, 0.35, 0.1); break;
        case Instrument::Glockenspiel: out = modalNote(hz, seconds, {{1, 1.0}, {2.76, 0.35}, {5.4, 0.15}}, 0.9, 0.4); break;
        case Instrument::MusicBox: out = modalNote(hz, seconds, {{1, 1.0}, {3.0, 0.25}, {6.1, 0.1}}, 0.7, 0.5); break;
        case Instrument::Vibraphone: {
            out = modalNote(hz, seconds, {{1, 1.0}, {4.0, 0.2}, {10.0, 0.05}}, 1.2, 0.3);
            // Tremolo between 0.6 and 1.0 of the level, 5.5 times a second.
            for (size_t i = 0; i < out.size(); ++i) out[i] *= float(0.8 + 0.2 * std::sin(kTwoPi * 5.5 * i / kRate));
            break;
        }
        case Instrument::SteelPan: out = modalNote(hz, seconds, {{1, 1.0}, {2.0, 0.6}, {3.0, 0.25}, {3.92, 0.12}}, 0.5, 0.2); break;
        case Instrument::Kalimba: out = modalNote(hz, seconds, {{1, 1.0}, {5.9, 0.2}, {16.5, 0.05}}, 0.8, 0.3); break;
        case Instrument::Pad: out = saws(hz, seconds, v, 1100, 0.35, 0.0, rng); break;
        case Instrument::Strings: out = saws(hz, seconds, v, 2200, 0.18, 0.004, rng); break;
        case Instrument::Flute: out = flute(hz, seconds, v, rng); break;
        case Instrument::Bass: out = bass(hz, seconds, v, false); break;
        case Instrument::Cello: out = bass(hz, seconds, v, true); break;
    }
    // A note at v = 0 still sounds at 0.4 of full level. Voices that already used v for their tone
    // get this on top.
    float g = float(0.4 + 0.6 * v);
    for (float& x : out) x *= g;
    return out;
}

Mono playDrum(Drum drum, double v, Rng& rng) {
    Mono out;
    switch (drum) {
        case Drum::Kick: out = chirp(130, 48, 0.35, [](double t) { return hit(t, 0.002, 0.12); }); break;
        case Drum::Snare: {
            out = noiseBurst(rng, 0.25, 1900, 0.7, [](double t) { return hit(t, 0.001, 0.06); });
            Mono body = modal({{190, 0.6, 0.05}}, 0.2, 0.001);
            // The index into out is not checked, so the body (0.2 s) must stay shorter than the
            // noise (0.25 s). The frame drum's skin below relies on the same.
            for (size_t i = 0; i < body.size(); ++i) out[i] += body[i];
            break;
        }
        case Drum::Rim: out = knock(rng, 1700, 0.012); break;
        case Drum::Hat: {
            out = noiseBurst(rng, 0.08, 9000, 0.9, [](double t) { return hit(t, 0.0005, 0.018); });
            break;
        }
        case Drum::Shaker: out = noiseBurst(rng, 0.1, 6500, 1.0, [](double t) { return hann(t, 0.07); }); break;
        case Drum::Clap: {
            out = Mono(frames(0.25));
            // Three bursts 11 ms apart are heard as several hands; only the last has the longer
            // decay and makes the tail.
            for (int k = 0; k < 3; ++k) {
                Mono burst = noiseBurst(rng, 0.15, 1300, 0.9, [k](double t) { return hit(t, 0.0005, k == 2 ? 0.04 : 0.008); });
                int at = frames(k * 0.011);
                for (size_t i = 0; i < burst.size() && at + i < out.size(); ++i) out[at + i] += burst[i];
            }
            break;
        }
        case Drum::Brush: out = swish(rng, 0.2, 2500, 5000, 0.8); break;
        case Drum::WoodBlock: out = knock(rng, 950, 0.03); break;
        case Drum::SleighBells: {
            out = Mono(frames(0.3));
            // Four jingles with random pitch and up to 30 ms of scatter, so they sound like
            // separate bells. The bound on at + i cuts whatever would run past the 0.3 s buffer.
            for (int k = 0; k < 4; ++k) {
                Mono j = jingle(rng, rng.uniform(3800, 4800), 0.06);
                int at = frames(rng.uniform(0, 0.03));
                for (size_t i = 0; i < j.size() && at + i < out.size(); ++i) out[at + i] += 0.5f * j[i];
            }
            break;
        }
        case Drum::Conga: out = modal({{220, 1.0, 0.09}, {350, 0.3, 0.04}}, 0.4, 0.001); break;
        case Drum::FrameDrum: {
            out = modal({{105, 1.0, 0.15}, {180, 0.3, 0.07}}, 0.6, 0.002);
            Mono skin = noiseBurst(rng, 0.05, 700, 0.7, [](double t) { return hit(t, 0.0005, 0.01); });
            for (size_t i = 0; i < skin.size(); ++i) out[i] += 0.4f * skin[i];
            break;
        }
        case Drum::Timpani: out = modal({{82, 1.0, 0.5}, {131, 0.4, 0.35}, {170, 0.2, 0.25}}, 1.8, 0.004); break;
    }
    // Unlike notes, drums scale straight with v, so v = 0 is silent.
    for (float& x : out) x *= float(v);
    return out;
}

}  // namespace assetgen
