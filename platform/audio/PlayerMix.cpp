#include "platform/audio/PlayerMix.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/WideMix.h"

namespace pt {

namespace {

// Four floats (two stereo frames) at a time; GCC and Clang both lower this to SIMD
// without needing -O3.
using f4 = float __attribute__((vector_size(16)));
using i4 = int32_t __attribute__((vector_size(16)));
using u4 = uint32_t __attribute__((vector_size(16)));
using i2 = int32_t __attribute__((vector_size(8)));
using s4 = int16_t __attribute__((vector_size(8)));

// Clips are streamed from memory, several at once: asking for the next block's
// worth ahead of time keeps the loops from waiting on it. Prefetches never fault,
// so running past a clip's end is harmless.
constexpr size_t kPrefetchBytes = 1024;

f4 load(const float* p) {
    f4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store(float* p, f4 v) {
    std::memcpy(p, &v, sizeof v);
}

void prefetch(const int16_t* at) {
    __builtin_prefetch(reinterpret_cast<const char*>(at) + kPrefetchBytes);
}

// Clips are 16-bit, mono or stereo (C channels); the loops work on stereo frames of
// float. The clip's scale is in the gains, so a sample is only widened: each one
// into the top half of a 32-bit lane, shifted down with its sign, converted (on
// SSE2: punpcklwd, psrad, cvtdq2ps).
f4 widen(s4 v) {
    return __builtin_convertvector(i4(__builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3)) >> 16,
                                   f4);
}
f4 fourSamples(const int16_t* d) {
    s4 v;
    std::memcpy(&v, d, sizeof v);
    return widen(v);
}
// Two samples at a and two at b, as four.
f4 twoPairs(const int16_t* a, const int16_t* b) {
    int32_t x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return widen(s4(i2{x, y}));
}

// Frames k and k + 1 as L R L R.
template <int C>
f4 twoFrames(const int16_t* d, size_t k) {
    if constexpr (C == 2) return fourSamples(d + 2 * k);
    const f4 x = twoPairs(d + k, d + k);
    return __builtin_shufflevector(x, x, 0, 0, 1, 1);
}

// Side s of frame k.
template <int C>
float side(const int16_t* d, size_t k, int s) {
    return float(d[C == 2 ? 2 * k + size_t(s) : k]);
}

// out += g * in, over `frames` stereo frames, each side at its own gain.
template <int C>
void addConstant(float* __restrict out, const int16_t* __restrict in, size_t frames, Sides g) {
    const f4 gv = {g.left, g.right, g.left, g.right};
    size_t k = wideMixInUse() ? addConstantWide(out, in, C, frames, g) : 0;
    for (; k + 4 <= frames; k += 4) {
        prefetch(in + C * k);
        f4 first, second;
        if constexpr (C == 2) {
            first = fourSamples(in + 2 * k);
            second = fourSamples(in + 2 * k + 4);
        } else {
            const f4 x = fourSamples(in + k);
            first = __builtin_shufflevector(x, x, 0, 0, 1, 1);
            second = __builtin_shufflevector(x, x, 2, 2, 3, 3);
        }
        store(out + 2 * k, load(out + 2 * k) + gv * first);
        store(out + 2 * k + 4, load(out + 2 * k + 4) + gv * second);
    }
    for (; k < frames; ++k) {
        out[2 * k] += g.left * side<C>(in, k, 0);
        out[2 * k + 1] += g.right * side<C>(in, k, 1);
    }
}

// Side s of frame k: out += (g.s + step.s * k) * in.
template <int C>
void addRamp(float* __restrict out, const int16_t* __restrict in, size_t frames, Sides g,
             Sides step) {
    f4 gv = {g.left, g.right, g.left + step.left, g.right + step.right};
    const f4 dv = {2 * step.left, 2 * step.right, 2 * step.left, 2 * step.right};
    size_t k = 0;
    for (; k + 2 <= frames; k += 2) {
        store(out + 2 * k, load(out + 2 * k) + gv * twoFrames<C>(in, k));
        gv += dv;
    }
    if (k < frames) {
        out[2 * k] += (g.left + step.left * float(k)) * side<C>(in, k, 0);
        out[2 * k + 1] += (g.right + step.right * float(k)) * side<C>(in, k, 1);
    }
}

// Several stereo clips at once, each at its own steady gains, added in their
// order to what `out` holds; the wide loops, where they run, give the same sums.
template <size_t N>
void addSteady(float* __restrict out, const int16_t* const* in, const Sides* g, size_t frames) {
    f4 gv[N];
    for (size_t j = 0; j < N; ++j) gv[j] = f4{g[j].left, g[j].right, g[j].left, g[j].right};
    size_t k = wideMixInUse() ? addSteadyWide(out, in, N, g, frames) : 0;
    for (; k + 2 <= frames; k += 2) {
        f4 sum = load(out + 2 * k);
#pragma GCC unroll 8
        for (size_t j = 0; j < N; ++j) sum += gv[j] * twoFrames<2>(in[j], k);
        store(out + 2 * k, sum);
    }
    for (; k < frames; ++k)
        for (int s = 0; s < 2; ++s) {
            float sum = out[2 * k + size_t(s)];
            for (size_t j = 0; j < N; ++j)
                sum += (s ? g[j].right : g[j].left) * side<2>(in[j], k, s);
            out[2 * k + size_t(s)] = sum;
        }
}

// The gains `frames` frames into a ramp.
Sides along(Sides g, Sides step, size_t frames) {
    return {g.left + step.left * float(frames), g.right + step.right * float(frames)};
}

// Pitch 1 on a whole frame: straight copies, a loop wrapping from its last frame
// to its first with nothing in between. Returns the frames written.
template <int C>
size_t addStraight(Player& p, float* out, size_t frames, Sides g, Sides step) {
    size_t done = 0;
    while (done < frames) {
        const size_t m = std::min(frames - done, p.frames - p.index);
        const int16_t* src = p.data + C * p.index;
        if (step == Sides{})
            addConstant<C>(out + 2 * done, src, m, g);
        else
            addRamp<C>(out + 2 * done, src, m, along(g, step, done), step);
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

float fraction(uint64_t pos) {
    return float(int32_t(uint32_t(pos) >> 8)) * kFraction;
}

// Frames a and a + 1 as `from`, frames b and b + 1 as `to`, each pair as L R L R.
template <int C>
void neighbours(const int16_t* d, size_t a, size_t b, f4& from, f4& to) {
    if constexpr (C == 2) {
        const f4 x = twoFrames<2>(d, a), y = twoFrames<2>(d, b);
        from = __builtin_shufflevector(x, y, 0, 1, 4, 5);
        to = __builtin_shufflevector(x, y, 2, 3, 6, 7);
    } else {
        const f4 x = twoPairs(d + a, d + b);
        from = __builtin_shufflevector(x, x, 0, 0, 2, 2);
        to = __builtin_shufflevector(x, x, 1, 1, 3, 3);
    }
}

// Any other pitch: linear interpolation between neighbouring frames; a loop
// reads across its end into its start, a one-time clip fades into silence.
template <int C>
size_t addPitched(Player& p, float* out, size_t frames, Sides g, Sides step) {
    const int16_t* d = p.data;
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
        // Two frames at a time, each with its right neighbour. Fractions and
        // gains step as vectors; the fraction's low 32 bits wrap exactly as the
        // full position's do.
        const size_t stop = k + run;
        if (step == Sides{} && wideMixInUse())
            k += addPitchedWide(out + 2 * k, d, C, stop - k, pos, rate, g);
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
                prefetch(d + C * (pos >> 32));
                f4 from, to;
                neighbours<C>(d, size_t(pos >> 32), size_t((pos + rate) >> 32), from, to);
                pos += 2 * rate;
                const f4 t = __builtin_convertvector(i4(u4(fr) >> 8), f4) * scale;
                store(out + 2 * k, load(out + 2 * k) + gv * (from + (to - from) * t));
                fr = i4(u4(fr) + u4(frStep));
                gv += gStep;
            }
        }
        // The odd frame of a run, or the clip's last frame, whose neighbour is
        // the loop's start or silence.
        if (k == frames || pos >= end) continue;
        const size_t a = size_t(pos >> 32);
        const bool last = pos >= lastInside;
        const float t = fraction(pos);
        const Sides gk = along(g, step, k);
        for (int s = 0; s < 2; ++s) {
            const float here = side<C>(d, a, s);
            const float next = !last ? side<C>(d, a + 1, s) : loop ? side<C>(d, 0, s) : 0.0f;
            out[2 * k + size_t(s)] += (s ? gk.right : gk.left) * (here + (next - here) * t);
        }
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

void aimPlayer(Player& p, float level) {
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
}

bool steadyPlayer(const Player& p, size_t frames) {
    return p.channels == 2 && p.rampLeft == 0 && !(p.gain == Sides{}) && p.rate == kUnitRate &&
           p.frac == 0 && p.frames - p.index > frames;
}

void mixSteady(Player* const* players, size_t count, float* out, size_t frames) {
    const int16_t* in[kSteadyAtOnce];
    Sides g[kSteadyAtOnce];
    for (size_t j = 0; j < count; ++j) {
        Player& p = *players[j];
        in[j] = p.data + 2 * p.index;
        g[j] = {p.gain.left * p.scale, p.gain.right * p.scale};
        p.index += frames;
    }
    withCount(count, [&]<size_t N>() { addSteady<N>(out, in, g, frames); });
}

void mixPlayer(Player& p, float* out, size_t frames, float level) {
    aimPlayer(p, level);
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
        } else {
            // The clip's scale goes into the gains: a power of two, so exactly.
            const Sides g{p.gain.left * p.scale, p.gain.right * p.scale};
            const Sides s{step.left * p.scale, step.right * p.scale};
            const bool straight = p.rate == kUnitRate && p.frac == 0;
            if (p.channels == 2)
                played = straight ? addStraight<2>(p, out + 2 * done, segment, g, s)
                                  : addPitched<2>(p, out + 2 * done, segment, g, s);
            else
                played = straight ? addStraight<1>(p, out + 2 * done, segment, g, s)
                                  : addPitched<1>(p, out + 2 * done, segment, g, s);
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
