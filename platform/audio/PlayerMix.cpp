#include "platform/audio/PlayerMix.h"

#include <algorithm>
#include <cstring>

namespace pt {

namespace {

// Four floats (two stereo frames) at a time; GCC and Clang both lower this to SIMD
// without needing -O3.
using f4 = float __attribute__((vector_size(16)));
using i4 = int32_t __attribute__((vector_size(16)));
using u4 = uint32_t __attribute__((vector_size(16)));

// Clips are streamed from memory, several at once: asking for the next block's
// worth ahead of time keeps the loops from waiting on it. Prefetches never fault,
// so running past a clip's end is harmless.
constexpr size_t kPrefetchFloats = 512;

f4 load(const float* p) {
    f4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store(float* p, f4 v) {
    std::memcpy(p, &v, sizeof v);
}

// out += g * in, over `frames` stereo frames, each side at its own gain.
void addConstant(float* __restrict out, const float* __restrict in, size_t frames, Sides g) {
    const size_t n = frames * 2;
    const f4 gv = {g.left, g.right, g.left, g.right};
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __builtin_prefetch(in + i + kPrefetchFloats);
        store(out + i, load(out + i) + gv * load(in + i));
        store(out + i + 4, load(out + i + 4) + gv * load(in + i + 4));
    }
    for (; i < n; i += 2) {
        out[i] += g.left * in[i];
        out[i + 1] += g.right * in[i + 1];
    }
}

// Side s of frame k: out += (g.s + step.s * k) * in.
void addRamp(float* __restrict out, const float* __restrict in, size_t frames, Sides g,
             Sides step) {
    f4 gv = {g.left, g.right, g.left + step.left, g.right + step.right};
    const f4 dv = {2 * step.left, 2 * step.right, 2 * step.left, 2 * step.right};
    size_t k = 0;
    for (; k + 2 <= frames; k += 2) {
        store(out + 2 * k, load(out + 2 * k) + gv * load(in + 2 * k));
        gv += dv;
    }
    if (k < frames) {
        out[2 * k] += (g.left + step.left * float(k)) * in[2 * k];
        out[2 * k + 1] += (g.right + step.right * float(k)) * in[2 * k + 1];
    }
}

// The gains `frames` frames into a ramp.
Sides along(Sides g, Sides step, size_t frames) {
    return {g.left + step.left * float(frames), g.right + step.right * float(frames)};
}

// Pitch 1 on a whole frame: straight copies, a loop wrapping from its last frame
// to its first with nothing in between. Returns the frames written.
size_t addStraight(Player& p, float* out, size_t frames, Sides g, Sides step) {
    size_t done = 0;
    while (done < frames) {
        const size_t m = std::min(frames - done, p.frames - p.index);
        const float* src = p.data + 2 * p.index;
        if (step == Sides{})
            addConstant(out + 2 * done, src, m, g);
        else
            addRamp(out + 2 * done, src, m, along(g, step, done), step);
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

// The fraction of a fixed-point position, from its top 24 bits: as exact as a
// float gets, and a signed conversion, which is the fast one.
constexpr float kFraction = 1.0f / 16777216.0f;
float fraction(uint64_t pos) {
    return float(int32_t(uint32_t(pos) >> 8)) * kFraction;
}

// Any other pitch: linear interpolation between neighbouring frames; a loop
// reads across its end into its start, a one-time clip fades into silence.
size_t addPitched(Player& p, float* out, size_t frames, Sides g, Sides step) {
    const float* d = p.data;
    const uint64_t rate = p.rate;  // locals: the stores to out could alias the player
    const bool loop = p.loop;
    const uint64_t end = uint64_t(p.frames) << 32;
    // Below this every frame's right neighbour is inside the clip.
    const uint64_t lastInside = end - kUnitRate;
    uint64_t pos = (uint64_t(p.index) << 32) | p.frac;
    size_t k = 0;
    // Past the end: back to the start of a loop, or the clip is over.
    auto wrapped = [&] {
        if (pos < end) return true;
        if (!loop) {
            p.active = false;
            return false;
        }
        pos %= end;
        return true;
    };
    while (k < frames && wrapped()) {
        size_t run = 0;
        if (pos < lastInside)
            run = rate ? size_t(std::min<uint64_t>(frames - k, (lastInside - pos - 1) / rate + 1))
                       : frames - k;
        // Two frames at a time: each one's load brings its frame and the next.
        // Fractions and gains step as vectors; the fraction's low 32 bits wrap
        // exactly as the full position's do.
        const size_t stop = k + run;
        if (k + 2 <= stop) {
            const uint32_t fa = uint32_t(pos), fb = uint32_t(pos + rate),
                           twice = uint32_t(2 * rate);
            i4 fr = {int32_t(fa), int32_t(fa), int32_t(fb), int32_t(fb)};
            const i4 frStep = {int32_t(twice), int32_t(twice), int32_t(twice), int32_t(twice)};
            const Sides g0 = along(g, step, k);
            f4 gv = {g0.left, g0.right, g0.left + step.left, g0.right + step.right};
            const f4 gStep = {2 * step.left, 2 * step.right, 2 * step.left, 2 * step.right};
            const f4 scale = {kFraction, kFraction, kFraction, kFraction};
            for (; k + 2 <= stop; k += 2) {
                __builtin_prefetch(d + 2 * (pos >> 32) + kPrefetchFloats);
                const f4 a = load(d + 2 * (pos >> 32));
                const f4 b = load(d + 2 * ((pos + rate) >> 32));
                pos += 2 * rate;
                const f4 t = __builtin_convertvector(i4(u4(fr) >> 8), f4) * scale;
                const f4 from = __builtin_shufflevector(a, b, 0, 1, 4, 5);
                const f4 to = __builtin_shufflevector(a, b, 2, 3, 6, 7);
                store(out + 2 * k, load(out + 2 * k) + gv * (from + (to - from) * t));
                fr = i4(u4(fr) + u4(frStep));
                gv += gStep;
            }
        }
        // The odd frame of a run, or the clip's last frame, whose neighbour is
        // the loop's start or silence.
        if (k == frames || pos >= end) continue;
        const float* a = d + 2 * (pos >> 32);
        const bool last = pos >= lastInside;
        const float nextL = !last ? a[2] : loop ? d[0] : 0.0f;
        const float nextR = !last ? a[3] : loop ? d[1] : 0.0f;
        const float t = fraction(pos);
        const Sides gk = along(g, step, k);
        out[2 * k] += gk.left * (a[0] + (nextL - a[0]) * t);
        out[2 * k + 1] += gk.right * (a[1] + (nextR - a[1]) * t);
        pos += rate;
        ++k;
    }
    if (!wrapped()) return k;
    p.index = size_t(pos >> 32);
    p.frac = uint32_t(pos);
    return k;
}

// A silent player still moves on, so an unmuted channel is where it would have been.
void skip(Player& p, size_t frames) {
    const uint64_t end = uint64_t(p.frames) << 32;
    uint64_t pos = ((uint64_t(p.index) << 32) | p.frac) + uint64_t(frames) * p.rate;
    if (pos >= end) {
        if (!p.loop) {
            p.active = false;
            return;
        }
        pos %= end;
    }
    p.index = size_t(pos >> 32);
    p.frac = uint32_t(pos);
}

}  // namespace

void mixPlayer(Player& p, float* out, size_t frames, float level) {
    const float heard = (p.stopping || p.muted) ? 0.0f : level;
    const Sides want{heard * p.pan.left, heard * p.pan.right};
    if (!(want == p.target)) {
        const uint32_t length = (p.fresh || p.stopping) ? kEdgeRampFrames : kGainRampFrames;
        p.target = want;
        p.step = {(want.left - p.gain.left) / float(length),
                  (want.right - p.gain.right) / float(length)};
        p.rampLeft = length;
    }
    p.fresh = false;
    size_t done = 0;
    while (done < frames && p.active) {
        size_t segment = frames - done;
        Sides step;
        if (p.rampLeft) {
            segment = std::min<size_t>(segment, p.rampLeft);
            step = p.step;
        }
        size_t played = segment;
        if (p.gain == Sides{} && step == Sides{}) {
            if (p.stopping) {
                p.active = false;
                break;
            }
            skip(p, segment);
        } else if (p.rate == kUnitRate && p.frac == 0) {
            played = addStraight(p, out + 2 * done, segment, p.gain, step);
        } else {
            played = addPitched(p, out + 2 * done, segment, p.gain, step);
        }
        if (p.rampLeft) {
            p.rampLeft -= uint32_t(played);
            p.gain = p.rampLeft ? along(p.gain, step, played) : p.target;
        }
        done += played;
    }
    if (p.stopping && p.gain == Sides{} && p.rampLeft == 0) p.active = false;
}

}  // namespace pt
