/*
 * Makes and mixes sound in sample buffers: filters, noise, struck, plucked and gliding tones, and
 * a reverb. The generators return a Mono voice, which Sound::add places into a stereo mix at a
 * frame offset, and reverb() then works on the whole mix in place. Filters and noise sources carry
 * state from one sample to the next, so samples have to go through them in order. Randomness comes
 * from the Rng passed in, so the order of calls on it shapes the result.
 */
#include "tools/assetgen/Dsp.h"

#include <algorithm>

namespace assetgen {

void Sound::add(const Mono& voice, int at, double gain, double pan) {
    grow(at + int(voice.size()));
    // Equal-power panning, scaled so the centre is neutral: pan 0 gives cos(45°) * 1.414 = 1 on
    // both sides, while a hard pan gives 1.414 on one and 0 on the other.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    float gl = float(gain * std::cos(angle) * std::sqrt(2.0));
    float gr = float(gain * std::sin(angle) * std::sqrt(2.0));
    for (size_t i = 0; i < voice.size(); ++i) {
        int j = at + int(i);
        // A voice may start before frame 0; the part that falls there is dropped.
        if (j < 0) continue;
        left[j] += gl * voice[i];
        right[j] += gr * voice[i];
    }
}

void Sound::add(const Sound& other, int at, double gain) {
    grow(at + other.size());
    for (int i = 0; i < other.size(); ++i) {
        if (at + i < 0) continue;
        left[at + i] += float(gain) * other.left[i];
        right[at + i] += float(gain) * other.right[i];
    }
}

void Sound::scale(double gain) {
    for (float& x : left) x *= float(gain);
    for (float& x : right) x *= float(gain);
}

// Sums three leaky integrators of different speeds, fed by the same white sample, so that low
// frequencies dominate. The state lives in b0 to b2, so use one object per stream.
float Pink::next(Rng& rng) {
    float white = float(rng.bipolar());
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
}

namespace {
struct Coefficients {
    double w, cosw, alpha;
};
Coefficients prepare(double hz, double q) {
    // The clamp keeps the frequency below half the sample rate, where these formulas stop working.
    // q must not be zero.
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    return {w, std::cos(w), std::sin(w) / (2.0 * q)};
}
// Divides through by a0, so the filter needs no division per sample.
Biquad normalise(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0, f.b1 = b1 / a0, f.b2 = b2 / a0, f.a1 = a1 / a0, f.a2 = a2 / a0;
    return f;
}
}  // namespace

// At 0 Hz the numerator and denominator both sum to 2 - 2c, so the gain there is 1. The highpass
// mirrors this at half the sample rate, and the bandpass has gain 1 at hz.
Biquad Biquad::lowpass(double hz, double q) {
    auto [w, c, a] = prepare(hz, q);
    return normalise((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}
Biquad Biquad::highpass(double hz, double q) {
    auto [w, c, a] = prepare(hz, q);
    return normalise((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}
Biquad Biquad::bandpass(double hz, double q) {
    auto [w, c, a] = prepare(hz, q);
    return normalise(a, 0, -a, 1 + a, -2 * c, 1 - a);
}
void steepLowpass(Mono& m, double hz) {
    // The four stages form an eighth-order Butterworth filter. Each has gain q at hz, and the
    // product of the four is 0.707, or -3 dB, so the values belong together.
    for (double q : {0.5098, 0.6013, 0.9000, 2.5629}) Biquad::lowpass(hz, q).run(m);
}

void Svf::set(double hz, double q) {
    g_ = std::tan(kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate);
    k_ = 1.0 / q;
}

// Gives three outputs from one step, with low + k_ * band + high equal to the input. ic1_ and ic2_
// hold the integrators' memory, which set() leaves alone, so the cutoff can move between samples.
void Svf::process(float x, float& low, float& band, float& high) {
    double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + g_ * a1 * v3;
    double v2 = ic2_ + g_ * v1;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low = float(v2), band = float(v1), high = float(x - k_ * v1 - v2);
}

// Each part makes a whole number of cycles per period, so at(t + period) equals at(t) and the
// curve loops without a seam. Dividing by the summed amplitudes keeps it within -1 to 1. lowest
// must be at least 1, as the amplitude is divided by k.
Wander::Wander(Rng& rng, double period, int lowest, int highest) : period_(period) {
    double total = 0;
    for (int k = lowest; k <= highest; ++k) {
        double amp = rng.uniform(0.4, 1.0) / k;
        parts_.push_back({double(k), amp, rng.uniform(0, kTwoPi)});
        total += amp;
    }
    norm_ = total > 0 ? 1.0 / total : 1.0;
}

double Wander::at(double t) const {
    double v = 0;
    for (const Part& p : parts_) v += p.amp * std::sin(kTwoPi * p.cycles * t / period_ + p.phase);
    return v * norm_;
}

Mono modal(const std::vector<Mode>& modes, double seconds, double attack) {
    Mono out(frames(seconds));
    for (const Mode& m : modes) {
        // Modes this close to half the sample rate are left out, as higher ones would fold back as
        // false tones.
        if (m.hz >= kRate * 0.45) continue;
        double w = kTwoPi * m.hz / kRate, decay = std::exp(-1.0 / (m.tau * kRate));
        // Rotating phasor: cheap and exact damped sine.
        double re = 1, im = 0, cr = std::cos(w), ci = std::sin(w), env = m.amp;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] += float(im * env);
            double nr = re * cr - im * ci;
            im = re * ci + im * cr;
            re = nr;
            env *= decay;
        }
    }
    // At least one frame, so the division below is never by zero.
    int ramp = std::max(1, frames(attack));
    for (int i = 0; i < ramp && i < int(out.size()); ++i) out[i] *= float(i) / ramp;
    return out;
}

Mono pluck(double hz, double seconds, double brightness, Rng& rng, double decay) {
    Mono out(frames(seconds));
    // The loop is the delay line, the damping average (half a sample at most)
    // and an all-pass that tunes the remaining fraction.
    double damp = 0.2 + 0.3 * (1 - brightness);
    double period = kRate / hz - damp;
    // Leaves a remainder of 0.5 to 1.5 samples for the all-pass. If kRate / hz is 100.3 and
    // brightness 1, damp is 0.2, period 100.1, n 99 and frac 1.1, giving ap = -0.1 / 2.1 = -0.048.
    int n = std::max(2, int(period - 0.5));
    double frac = period - n;
    double ap = (1 - frac) / (1 + frac), apState = 0, apIn = 0;
    std::vector<double> line(n);
    OnePole shape = OnePole::at(200 + 9000 * brightness);
    for (double& v : line) v = shape.process(float(rng.bipolar()));
    // A constant offset would circulate in the loop along with the tone, so the mean is taken out
    // first.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= n;
    for (double& v : line) v -= mean;
    size_t pos = 0;
    double last = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Read before the slot is overwritten: the new value comes round again n samples later.
        // decay must stay below 1 for the string to die away.
        double cur = line[pos];
        double filtered = decay * ((1 - damp) * cur + damp * last);
        last = cur;
        double tuned = ap * filtered + apIn - ap * apState;
        apIn = filtered, apState = tuned;
        line[pos] = tuned;
        out[i] = float(cur);
        pos = (pos + 1) % n;
    }
    int ramp = 24;
    for (int i = 0; i < ramp && i < int(out.size()); ++i) out[i] *= float(i) / ramp;
    return out;
}

Mono noiseBurst(Rng& rng, double seconds, double hz, double q,
                const std::function<double(double)>& envelope) {
    Mono out(frames(seconds));
    Biquad band = Biquad::bandpass(hz, q);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = band.process(float(rng.bipolar() * envelope(i / kRate)));
    return out;
}

Mono bubble(double hz, double seconds, double rise, double tau) {
    Mono out(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        // Adding up phase step by step keeps the wave continuous while the pitch moves: 400 Hz
        // with rise 5 reaches 600 Hz after 0.1 s.
        phase += kTwoPi * hz * (1.0 + rise * t) / kRate;
        out[i] = float(std::sin(phase) * hit(t, 0.0015, tau));
    }
    return out;
}

Mono chirp(double fromHz, double toHz, double seconds,
           const std::function<double(double)>& envelope) {
    Mono out(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate, u = t / seconds;
        // Glides by equal ratios in equal times: from 200 to 800 Hz the halfway pitch is 400. Both
        // frequencies must be above zero.
        phase += kTwoPi * fromHz * std::pow(toHz / fromHz, u) / kRate;
        out[i] = float(std::sin(phase) * envelope(t));
    }
    return out;
}

namespace {
class Comb {
public:
    explicit Comb(int size) : buf_(size) {}
    float process(float x, float feedback, float damp) {
        float y = buf_[pos_];
        // A lowpass inside the feedback path, so high frequencies die sooner as damp rises.
        store_ = y * (1 - damp) + store_ * damp;
        buf_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
    float store_ = 0;
};
class AllPass {
public:
    explicit AllPass(int size) : buf_(size) {}
    float process(float x) {
        float b = buf_[pos_];
        buf_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buf_.size();
        return b - x;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
};
}  // namespace

void reverb(Sound& sound, double wet, double roomSize, double damping) {
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpasses[4] = {556, 441, 341, 225};
    const double scale = kRate / 44100.0;
    // Room for the tail to ring out; a loop folds it back later.
    int tail = frames(0.4 + 2.2 * roomSize);
    int n = sound.size();
    sound.grow(n + tail);
    // roomSize 0.5 gives 0.84 and 1 gives 0.98; feedback has to stay below 1 or the combs would
    // not decay.
    float feedback = float(0.7 + 0.28 * roomSize), damp = float(damping);
    // Copies are needed because the left channel is overwritten before the right one reads it.
    const std::vector<float> dryLeft = sound.left, dryRight = sound.right;
    for (int side = 0; side < 2; ++side) {
        // Slightly longer delays on the right make the two tails differ, which widens the sound.
        int spread = side ? 23 : 0;
        std::vector<Comb> c;
        std::vector<AllPass> a;
        for (int d : combs) c.emplace_back(int((d + spread) * scale));
        for (int d : allpasses) a.emplace_back(int((d + spread) * scale));
        std::vector<float>& ch = side ? sound.right : sound.left;
        const std::vector<float>& dry = side ? dryRight : dryLeft;
        const std::vector<float>& other = side ? dryLeft : dryRight;
        for (int i = 0; i < sound.size(); ++i) {
            // A little of the other side goes in too, so panned sounds fill the room.
            float in = 0.015f * (0.8f * dry[i] + 0.2f * other[i]);
            float out = 0;
            // The combs run side by side and are summed; the all-passes follow in series and blur
            // the echoes together.
            for (Comb& comb : c) out += comb.process(in, feedback, damp);
            for (AllPass& ap : a) out = ap.process(out);
            ch[i] = dry[i] + float(wet) * out;
        }
    }
}

}  // namespace assetgen
