#include "platform/audio/WideMix.h"

#include <atomic>

#include "platform/audio/PlayerMix.h"

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <immintrin.h>
#define PT_WIDE_MIX 1
#endif

namespace pt {

namespace {
std::atomic<bool> turnedOff{false};
}  // namespace

void useWideMix(bool on) {
    turnedOff.store(!on, std::memory_order_relaxed);
}

#ifdef PT_WIDE_MIX

namespace {

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
constexpr size_t kPrefetchBytes = 1024;  // as in PlayerMix.cpp: a block ahead

// Eight samples of a clip (four frames) as eight floats: stereo as they are, mono
// each one twice.
template <int C>
__attribute__((target("avx2"))) __m256 fourFrames(const int16_t* d) {
    __m128i v;
    if constexpr (C == 2) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    } else {
        const __m128i m = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
        v = _mm_unpacklo_epi16(m, m);
    }
    return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(v));
}

template <int C>
__attribute__((target("avx2"))) void addFour(float* out, const int16_t* in, __m256 gv) {
    _mm256_storeu_ps(out,
                     _mm256_add_ps(_mm256_loadu_ps(out), _mm256_mul_ps(gv, fourFrames<C>(in))));
}

template <int C>
__attribute__((target("avx2"))) size_t addConstant(float* out, const int16_t* in, size_t frames,
                                                   Sides g) {
    const __m256 gv =
        _mm256_setr_ps(g.left, g.right, g.left, g.right, g.left, g.right, g.left, g.right);
    size_t k = 0;
    // A cache line of the clip at a time, with one prefetch for it: prefetches
    // take the same ports as loads.
    constexpr size_t kLine = 32 / C;
    for (; k + kLine <= frames; k += kLine) {
        _mm_prefetch(reinterpret_cast<const char*>(in + C * k) + kPrefetchBytes, _MM_HINT_T0);
        for (size_t j = 0; j < kLine; j += 4) addFour<C>(out + 2 * (k + j), in + C * (k + j), gv);
    }
    for (; k + 4 <= frames; k += 4) addFour<C>(out + 2 * k, in + C * k, gv);
    return k;
}

template <size_t N>
__attribute__((target("avx2"))) size_t addSteady(float* out, const int16_t* const* in,
                                                 const Sides* g, size_t frames) {
    __m256 gv[N];
    for (size_t j = 0; j < N; ++j)
        gv[j] = _mm256_setr_ps(g[j].left, g[j].right, g[j].left, g[j].right, g[j].left, g[j].right,
                               g[j].left, g[j].right);
    const int16_t* at[N];
    for (size_t j = 0; j < N; ++j) at[j] = in[j];
    size_t k = 0;
    for (; k + 4 <= frames; k += 4) {
        __m256 sum = _mm256_loadu_ps(out + 2 * k);
        // In the clips' order, as the narrow loops add them.
#pragma GCC unroll 8
        for (size_t j = 0; j < N; ++j) {
            // A cache line of each clip ahead, once a line.
            if (k % 16 == 0)
                _mm_prefetch(reinterpret_cast<const char*>(at[j] + 2 * k) + kPrefetchBytes,
                             _MM_HINT_T0);
            sum = _mm256_add_ps(sum, _mm256_mul_ps(gv[j], fourFrames<2>(at[j] + 2 * k)));
        }
        _mm256_storeu_ps(out + 2 * k, sum);
    }
    return k;
}

// Four bytes (two mono samples, or one stereo frame) or eight (two stereo frames).
__attribute__((target("avx2"))) __m128i pairAt(const int16_t* p, int channels) {
    if (channels == 2) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    int32_t v;
    __builtin_memcpy(&v, p, sizeof v);
    return _mm_cvtsi32_si128(v);
}

// Frames i and j with their right neighbours: lanes 0-3 and 4-7 of `x` hold
// frame i's (L R L' R', or m m' as two pairs for mono) and frame j's.
template <int C>
__attribute__((target("avx2"))) size_t addPitched(float* out, const int16_t* d, size_t frames,
                                                  uint64_t& position, uint64_t rate, Sides g) {
    uint64_t pos = position;  // a local: the stores to out could alias it
    const __m256 gv =
        _mm256_setr_ps(g.left, g.right, g.left, g.right, g.left, g.right, g.left, g.right);
    const __m256 scale = _mm256_set1_ps(kFraction);
    // The fractions' low 32 bits wrap exactly as the full positions do.
    const auto low = [&](int j) { return int32_t(uint32_t(pos + uint64_t(j) * rate)); };
    __m256i fr = _mm256_setr_epi32(low(0), low(0), low(1), low(1), low(2), low(2), low(3), low(3));
    const __m256i frStep = _mm256_set1_epi32(int32_t(uint32_t(4 * rate)));
    size_t k = 0;
    for (; k + 4 <= frames; k += 4) {
        const uint64_t p0 = pos, p1 = pos + rate, p2 = p1 + rate, p3 = p2 + rate;
        pos = p3 + rate;
        const int16_t* a0 = d + C * (p0 >> 32);
        const int16_t* a1 = d + C * (p1 >> 32);
        const int16_t* a2 = d + C * (p2 >> 32);
        const int16_t* a3 = d + C * (p3 >> 32);
        _mm_prefetch(reinterpret_cast<const char*>(a0) + kPrefetchBytes, _MM_HINT_T0);
        __m256 from, to;
        if constexpr (C == 2) {
            // x: frames 0 and 2 with their neighbours, y: frames 1 and 3.
            const __m256 x = _mm256_cvtepi32_ps(
                _mm256_cvtepi16_epi32(_mm_unpacklo_epi64(pairAt(a0, 2), pairAt(a2, 2))));
            const __m256 y = _mm256_cvtepi32_ps(
                _mm256_cvtepi16_epi32(_mm_unpacklo_epi64(pairAt(a1, 2), pairAt(a3, 2))));
            from = _mm256_shuffle_ps(x, y, _MM_SHUFFLE(1, 0, 1, 0));
            to = _mm256_shuffle_ps(x, y, _MM_SHUFFLE(3, 2, 3, 2));
        } else {
            // Each frame's sample and its neighbour's, frames 0 1 | 2 3.
            const __m128i ab = _mm_unpacklo_epi32(pairAt(a0, 1), pairAt(a1, 1));
            const __m128i cd = _mm_unpacklo_epi32(pairAt(a2, 1), pairAt(a3, 1));
            const __m256 x = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_unpacklo_epi64(ab, cd)));
            from = _mm256_shuffle_ps(x, x, _MM_SHUFFLE(2, 2, 0, 0));
            to = _mm256_shuffle_ps(x, x, _MM_SHUFFLE(3, 3, 1, 1));
        }
        const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(fr, 8)), scale);
        fr = _mm256_add_epi32(fr, frStep);
        const __m256 heard = _mm256_add_ps(from, _mm256_mul_ps(_mm256_sub_ps(to, from), t));
        _mm256_storeu_ps(out + 2 * k,
                         _mm256_add_ps(_mm256_loadu_ps(out + 2 * k), _mm256_mul_ps(gv, heard)));
    }
    position = pos;
    return k;
}

}  // namespace

bool wideMixInUse() {
    return kHasAvx2 && !turnedOff.load(std::memory_order_relaxed);
}

size_t addConstantWide(float* out, const int16_t* in, int channels, size_t frames, Sides g) {
    return channels == 2 ? addConstant<2>(out, in, frames, g) : addConstant<1>(out, in, frames, g);
}

size_t addSteadyWide(float* out, const int16_t* const* in, size_t count, const Sides* g,
                     size_t frames) {
    return withCount(count, [&]<size_t N>() { return addSteady<N>(out, in, g, frames); });
}

size_t addPitchedWide(float* out, const int16_t* d, int channels, size_t frames, uint64_t& pos,
                      uint64_t rate, Sides g) {
    return channels == 2 ? addPitched<2>(out, d, frames, pos, rate, g)
                         : addPitched<1>(out, d, frames, pos, rate, g);
}

#else

bool wideMixInUse() {
    return false;
}
size_t addConstantWide(float*, const int16_t*, int, size_t, Sides) {
    return 0;
}
size_t addSteadyWide(float*, const int16_t* const*, size_t, const Sides*, size_t) {
    return 0;
}
size_t addPitchedWide(float*, const int16_t*, int, size_t, uint64_t&, uint64_t, Sides) {
    return 0;
}

#endif

}  // namespace pt
