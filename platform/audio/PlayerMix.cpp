#include "platform/audio/PlayerMix.h"

#include <algorithm>
#include <cstring>

namespace pt {

namespace {

// Four floats (two stereo frames) at a time; GCC and Clang both lower this to SIMD
// without needing -O3.
using f4 = float __attribute__((vector_size(16)));

f4 load(const float* p) {
    f4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store(float* p, f4 v) { std::memcpy(p, &v, sizeof v); }

// out += g * in, over `frames` stereo frames.
void addConstant(float* __restrict out, const float* __restrict in, size_t frames, float g) {
    const size_t n = frames * 2;
    const f4 gv = {g, g, g, g};
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        store(out + i, load(out + i) + gv * load(in + i));
        store(out + i + 4, load(out + i + 4) + gv * load(in + i + 4));
    }
    for (; i < n; ++i) out[i] += g * in[i];
}

// out += (g + step * k) * in, frame k of `frames`.
void addRamp(float* __restrict out, const float* __restrict in, size_t frames, float g,
             float step) {
    f4 gv = {g, g, g + step, g + step};
    const f4 dv = {2 * step, 2 * step, 2 * step, 2 * step};
    size_t k = 0;
    for (; k + 2 <= frames; k += 2) {
        store(out + 2 * k, load(out + 2 * k) + gv * load(in + 2 * k));
        gv += dv;
    }
    if (k < frames) {
        const float gk = g + step * float(k);
        out[2 * k] += gk * in[2 * k];
        out[2 * k + 1] += gk * in[2 * k + 1];
    }
}

// Pitch 1 on a whole frame: straight copies, a loop wrapping from its last frame
// to its first with nothing in between. Returns the frames written.
size_t addStraight(Player& p, float* out, size_t frames, float g, float step) {
    size_t done = 0;
    while (done < frames) {
        const size_t m = std::min(frames - done, p.frames - p.index);
        const float* src = p.data + 2 * p.index;
        if (step == 0)
            addConstant(out + 2 * done, src, m, g);
        else
            addRamp(out + 2 * done, src, m, g + step * float(done), step);
        done += m;
        p.index += m;
        if (p.index == p.frames) {
            if (!p.loop) {
                p.active = false;
                return done;
            }
            p.index = 0;
        }
    }
    return done;
}

// Any other pitch: linear interpolation between neighbouring frames; a loop
// reads across its end into its start, a one-time clip fades into silence.
size_t addPitched(Player& p, float* out, size_t frames, float g, float step) {
    const float* d = p.data;
    const size_t n = p.frames;
    size_t i = p.index;
    double f = p.frac;
    for (size_t k = 0; k < frames; ++k) {
        const size_t j = i + 1 < n ? i + 1 : (p.loop ? 0 : n);
        const float nextL = j < n ? d[2 * j] : 0.0f, nextR = j < n ? d[2 * j + 1] : 0.0f;
        const float t = float(f), gk = g + step * float(k);
        out[2 * k] += gk * (d[2 * i] + (nextL - d[2 * i]) * t);
        out[2 * k + 1] += gk * (d[2 * i + 1] + (nextR - d[2 * i + 1]) * t);
        f += p.rate;
        const size_t advance = size_t(f);
        f -= double(advance);
        i += advance;
        if (i >= n) {
            if (!p.loop) {
                p.active = false;
                return k + 1;
            }
            i %= n;
        }
    }
    p.index = i;
    p.frac = f;
    return frames;
}

// A silent player still moves on, so an unmuted channel is where it would have been.
void skip(Player& p, size_t frames) {
    size_t position = p.index;
    if (p.rate == 1.0 && p.frac == 0) {
        position += frames;
    } else {
        const double moved = p.frac + double(frames) * p.rate;
        const size_t whole = size_t(moved);
        p.frac = moved - double(whole);
        position += whole;
    }
    if (position >= p.frames) {
        if (!p.loop) {
            p.active = false;
            return;
        }
        position %= p.frames;
    }
    p.index = position;
}

}  // namespace

void mixPlayer(Player& p, float* out, size_t frames, float level) {
    const float want = (p.stopping || p.muted) ? 0.0f : level;
    if (want != p.target) {
        const uint32_t length = (p.fresh || p.stopping) ? kEdgeRampFrames : kGainRampFrames;
        p.target = want;
        p.step = (want - p.gain) / float(length);
        p.rampLeft = length;
    }
    p.fresh = false;
    size_t done = 0;
    while (done < frames && p.active) {
        size_t segment = frames - done;
        float step = 0;
        if (p.rampLeft) {
            segment = std::min<size_t>(segment, p.rampLeft);
            step = p.step;
        }
        size_t played = segment;
        if (p.gain == 0 && step == 0) {
            if (p.stopping) {
                p.active = false;
                break;
            }
            skip(p, segment);
        } else if (p.rate == 1.0 && p.frac == 0) {
            played = addStraight(p, out + 2 * done, segment, p.gain, step);
        } else {
            played = addPitched(p, out + 2 * done, segment, p.gain, step);
        }
        if (p.rampLeft) {
            p.rampLeft -= uint32_t(played);
            p.gain = p.rampLeft ? p.gain + step * float(played) : p.target;
        }
        done += played;
    }
    if (p.stopping && p.gain == 0 && p.rampLeft == 0) p.active = false;
}

}  // namespace pt
