#pragma once
// Building blocks of every synthesised sound: a stereo buffer, noise,
// oscillators, filters, envelopes, resonant bodies, a light reverb.
#include <cmath>
#include <functional>
#include <vector>

#include "tools/assetgen/Inventory.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kRate = kSampleRate;

inline int frames(double seconds) {
    return int(std::lround(seconds * kRate));
}
inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
inline double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A mono voice before it is placed in the stereo field.
using Mono = std::vector<float>;

// Stereo, planar. A loop is drawn with its tail running past `length`; the tail
// is folded back onto the start when it is finished, so the seam is the same
// as any other moment of the sound.
struct Sound {
    std::vector<float> left, right;
    explicit Sound(int frames = 0) : left(frames), right(frames) {}
    int size() const { return int(left.size()); }
    void grow(int frames) {
        if (frames > size()) left.resize(frames), right.resize(frames);
    }
    // Mixes a mono voice in at `at`, equal-power panned (-1 left .. 1 right).
    void add(const Mono& voice, int at, double gain = 1.0, double pan = 0.0);
    void add(const Sound& other, int at, double gain = 1.0);
    void scale(double gain);
};

// ---- noise

class Pink {  // Paul Kellet's economy filter over white noise
public:
    float next(Rng& rng);

private:
    float b0 = 0, b1 = 0, b2 = 0;
};

// ---- filters

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    static Biquad lowpass(double hz, double q = 0.707);
    static Biquad highpass(double hz, double q = 0.707);
    static Biquad bandpass(double hz, double q);  // 0 dB peak
    float process(float x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return float(y);
    }
    void run(Mono& m) {
        for (float& x : m) x = process(x);
    }
};

// An eighth-order Butterworth low pass (48 dB an octave): a cut that holds.
void steepLowpass(Mono& m, double hz);

// A state-variable filter whose cutoff may move every sample (sweeps, gusts).
class Svf {
public:
    void set(double hz, double q);
    // Returns low, band and high pass of one sample.
    void process(float x, float& low, float& band, float& high);
    float lowpass(float x) {
        float l, b, h;
        process(x, l, b, h);
        return l;
    }
    float bandpass(float x) {
        float l, b, h;
        process(x, l, b, h);
        return b;
    }

private:
    double g_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

struct OnePole {  // smoothing low pass
    double a = 0, y = 0;
    static OnePole at(double hz) { return {std::exp(-kTwoPi * hz / kRate), 0}; }
    float process(float x) { return float(y = x + a * (y - x)); }
};

// ---- shapes in time

// Attack, then exponential decay with time constant `tau`.
inline double hit(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// Raised-cosine window over [0, length]: 0 at both ends, 1 in the middle.
inline double hann(double t, double length) {
    if (t <= 0 || t >= length) return 0;
    return 0.5 - 0.5 * std::cos(kTwoPi * t / length);
}
// Linear attack, hold, linear release; `length` includes the release.
inline double gate(double t, double attack, double length, double release) {
    if (t <= 0 || t >= length) return 0;
    double g = 1.0;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

// A smooth random curve in [-1, 1] that repeats exactly every `period`
// seconds: a loop's gusts and swells meet themselves at the seam.
class Wander {
public:
    Wander(Rng& rng, double period, int lowest, int highest);
    double at(double t) const;

private:
    struct Part {
        double cycles, amp, phase;
    };
    std::vector<Part> parts_;
    double period_;
    double norm_ = 1;
};

// ---- resonant bodies and voices

struct Mode {
    double hz, amp, tau;  // frequency, level, decay time constant
};
// A struck body: damped sines, with a few milliseconds of attack against clicks.
Mono modal(const std::vector<Mode>& modes, double seconds, double attack = 0.0015);
// A plucked string (Karplus-Strong), `brightness` 0..1.
Mono pluck(double hz, double seconds, double brightness, Rng& rng, double decay = 0.996);
// Noise through a band pass, shaped by an envelope over `seconds`.
Mono noiseBurst(Rng& rng, double seconds, double hz, double q,
                const std::function<double(double)>& envelope);
// A bubble: a rising sine (Minnaert resonance) that dies quickly.
Mono bubble(double hz, double seconds, double rise, double tau);
// A sine sweep between two frequencies under an envelope.
Mono chirp(double fromHz, double toHz, double seconds,
           const std::function<double(double)>& envelope);

// ---- space

// A light stereo room (eight combs and four all-passes a side).
void reverb(Sound& sound, double wet, double roomSize = 0.6, double damping = 0.4);

}  // namespace assetgen
