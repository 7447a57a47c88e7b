#include "tools/assetgen/Finish.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/audio/Vorbis.h"
#include "tools/assetgen/Loudness.h"

namespace assetgen {

namespace {

// libvorbis's VBR quality by class, as low as these sounds allow, to keep the
// set within a phone's download. The musics and jingles, heard in front and
// full of notes, get 0.1 (about 80 kbit/s stereo, nothing cut under 15.8 kHz);
// everything else, softer and under the music, 0.0 (about 64 kbit/s, 15.1 kHz).
// At 0.4 the sounds took 11 MB; these take about 8.
float vorbisQuality(SoundClass cls) {
    return cls == SoundClass::Music || cls == SoundClass::AdJingle ? 0.1f : 0.0f;
}
// A little under the ceiling, so the coding's ringing seldom lifts a peak over it.
constexpr double kCodingRoomDb = 0.4;

void foldLoop(Sound& s, int length) {
    for (int i = length; i < s.size(); ++i) {
        s.left[i % length] += s.left[i];
        s.right[i % length] += s.right[i];
    }
    s.left.resize(length), s.right.resize(length);
    // No offset: a constant is periodic, so taking it out keeps the seam.
    double meanL = 0, meanR = 0;
    for (int i = 0; i < length; ++i) meanL += s.left[i], meanR += s.right[i];
    meanL /= length, meanR /= length;
    for (int i = 0; i < length; ++i) s.left[i] -= float(meanL), s.right[i] -= float(meanR);
}

// Under every loop, the air of a quiet room this far under the loop's loudness:
// the table never drops to digital silence, and the coding's small error where
// the loop's end meets its start stays under it instead of ticking.
constexpr double kRoomToneUnderLu = 32;

void addRoomTone(Sound& s, double lufs) {
    const int n = s.size();
    if (n == 0) return;
    // Seeded by the sound itself, so every loop has a bed of its own.
    uint64_t seed = uint64_t(n);
    for (int i = 0; i < n; i += n / 64 + 1) {
        uint32_t bits;
        std::memcpy(&bits, &s.left[size_t(i)], sizeof bits);
        seed = (seed ^ bits) * 1099511628211ull;
    }
    Rng rng(seed);
    Sound bed(n);
    for (std::vector<float>* side : {&bed.left, &bed.right}) {
        Pink pink;
        Mono noise(static_cast<size_t>(n));
        for (float& x : noise) x = pink.next(rng);
        // Filtered round the loop twice, the second time kept: periodic, so seamless.
        Biquad low = Biquad::highpass(150), high = Biquad::lowpass(9000);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < n; ++i) {
                const float y = high.process(low.process(noise[size_t(i)]));
                if (pass == 1) (*side)[size_t(i)] = y;
            }
    }
    bed.scale(dbToGain(lufs - loudness(bed)));
    s.add(bed, 0);
}

// The level of each 5 ms window, in dB (power of both channels).
std::vector<double> windowLevels(const Sound& s) {
    const int w = frames(0.005);
    std::vector<double> out;
    for (int at = 0; at < s.size(); at += w) {
        double sum = 0;
        int end = std::min(s.size(), at + w);
        for (int i = at; i < end; ++i)
            sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
        out.push_back(10 * std::log10(sum / w + 1e-30));
    }
    return out;
}

// A sound of a class that sits in the middle has both sides at one power over
// its whole length; what moves within it still moves.
void centre(Sound& s) {
    double left = 1e-30, right = 1e-30;
    for (int i = 0; i < s.size(); ++i)
        left += double(s.left[size_t(i)]) * s.left[size_t(i)],
            right += double(s.right[size_t(i)]) * s.right[size_t(i)];
    const double middle = 0.5 * (left + right);
    for (float& x : s.left) x *= float(std::sqrt(middle / left));
    for (float& x : s.right) x *= float(std::sqrt(middle / right));
}

// A one-shot sounds as soon as it is played: what comes before it rises to
// within 40 dB of its peak is cut, but for a millisecond that fades in.
void trimStart(Sound& s) {
    float peak = 0;
    for (int i = 0; i < s.size(); ++i)
        peak = std::max({peak, std::abs(s.left[size_t(i)]), std::abs(s.right[size_t(i)])});
    const float audible = peak * float(dbToGain(-40));
    int first = 0;
    while (first < s.size() &&
           std::max(std::abs(s.left[size_t(first)]), std::abs(s.right[size_t(first)])) < audible)
        ++first;
    const int lead = frames(0.001), from = std::max(0, first - lead);
    s.left.erase(s.left.begin(), s.left.begin() + from);
    s.right.erase(s.right.begin(), s.right.begin() + from);
    for (int i = 0; i < lead && i < s.size(); ++i) {
        const float g = float(i) / float(lead);
        s.left[size_t(i)] *= g, s.right[size_t(i)] *= g;
    }
}

// Ends a one-shot where its tail has died 45 dB under its loudest moment,
// with a raised-cosine fade that starts once the sound is 25 dB down (or over
// the last 150 ms of a sound that is still loud at its end), so it never stops
// dead. A little silence follows, where the coding's ringing settles.
void endTail(Sound& s, int minimum) {
    const int w = frames(0.005);
    std::vector<double> level = windowLevels(s);
    if (level.empty()) return;
    const double loudest = *std::max_element(level.begin(), level.end());
    int lastAudible = 0, lastLoud = 0;
    for (int k = 0; k < int(level.size()); ++k) {
        if (level[k] >= loudest - 45) lastAudible = k;
        if (level[k] >= loudest - 25) lastLoud = k;
    }
    const int end = std::max(minimum, (lastAudible + 1) * w + frames(0.01));
    s.grow(end);
    s.left.resize(end), s.right.resize(end);
    int fadeFrom = std::max(end - frames(0.15), (lastLoud + 1) * w);
    if (fadeFrom > end - frames(0.03)) fadeFrom = std::max(0, end - frames(0.15));
    const int fade = end - fadeFrom;
    for (int i = 0; i < fade; ++i) {
        float g = float(0.5 + 0.5 * std::cos(kPi * (i + 1) / fade));
        s.left[fadeFrom + i] *= g, s.right[fadeFrom + i] *= g;
    }
    s.grow(end + frames(0.03));
}

// How far the decoded join's bend stands out of the bends around it (within
// 200 ms), in dB: above 0 the join is heard as a tick.
double joinStepDb(const Sound& s) {
    const int n = s.size(), reach = std::min(frames(0.2), n / 2 - 2);
    double worst = -HUGE_VAL;
    for (const std::vector<float>* side : {&s.left, &s.right}) {
        auto at = [&](int i) { return double((*side)[size_t(((i % n) + n) % n)]); };
        auto bend = [&](int i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
        double around = 1e-12;
        for (int i = -reach; i <= reach; ++i)
            if (i != 0 && i != -1) around = std::max(around, bend(i));
        worst = std::max(worst, 20 * std::log10(std::max(bend(0), bend(-1)) / around + 1e-12));
    }
    return worst;
}

Sound decode(const std::string& bytes);

// Coded alone, a loop's end is padded, and the coding's error in its last
// block (the start's first samples come out nearly exact) steps against the
// start at the join. The end is bent, over its last 10 ms and by the error
// the decoder left there, towards where the start takes it on, until the
// join is as smooth as what plays around it.
// `bytes` is the loop coded once already at `quality`, `heard` what they decode to.
std::string encodeLoop(const Sound& loop, std::string bytes, Sound heard, float quality) {
    constexpr int kTries = 12;
    constexpr double kSmoothDb = 0;
    const int n = loop.size(), span = std::min(n, frames(0.01));
    Sound bent = loop;
    std::string best;
    double bestDb = HUGE_VAL;
    for (int attempt = 0;; ++attempt) {
        const double stepDb = joinStepDb(heard);
        if (stepDb < bestDb) bestDb = stepDb, best = std::move(bytes);
        if (bestDb <= kSmoothDb || (attempt + 1 == kTries && quality > 0.35f)) return best;
        // A join still heard as a tick is coded finer: at the set's low qualities a
        // few loops' last blocks keep too coarse an error (up to the quality the
        // whole set once had).
        if (attempt + 1 == kTries) {
            quality += 0.1f;
            bytes = encodeSound(loop, quality);
            return encodeLoop(loop, bytes, decode(bytes), quality);
        }
        for (int side = 0; side < 2; ++side) {
            std::vector<float>& x = side ? bent.right : bent.left;
            const float error = (side ? heard.right : heard.left)[size_t(n - 1)] -
                                (side ? loop.right : loop.left)[size_t(n - 1)];
            for (int k = 0; k < span; ++k)
                x[size_t(n - span + k)] -=
                    float(error * (0.5 - 0.5 * std::cos(kPi * (k + 1) / span)));
        }
        bytes = encodeSound(bent, quality);
        heard = decode(bytes);
    }
}

Sound decode(const std::string& bytes) {
    auto decoded =
        pt::decodeVorbisFloat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!decoded) throw std::runtime_error("Ogg Vorbis encoding failed");
    Sound heard(int(decoded->size() / 2));
    for (int i = 0; i < heard.size(); ++i) {
        heard.left[size_t(i)] = (*decoded)[2 * size_t(i)];
        heard.right[size_t(i)] = (*decoded)[2 * size_t(i) + 1];
    }
    return heard;
}

}  // namespace

std::string finishSound(Sound sound, SoundClass cls, int loopFrames) {
    const SoundClassInfo& info = soundClass(cls);
    if (info.loops) {
        foldLoop(sound, loopFrames);
        addRoomTone(sound, loudness(sound) - kRoomToneUnderLu);
    } else {
        trimStart(sound);
        endTail(sound, frames(info.minSeconds));
    }
    if (info.centred) centre(sound);
    // Lossy coding rings around sharp edges and moves a short clip's level a
    // little: what the game decodes is measured, and the sound levelled again
    // until that is on target and under the ceiling.
    const double ceilingDb = std::min(kPeakCeilingDb, info.peakDb);
    double room = kCodingRoomDb, aim = info.lufs;
    const float quality = vorbisQuality(cls);
    for (int attempt = 0;; ++attempt) {
        Sound levelled = sound;
        normalise(levelled, aim, ceilingDb - room, info.loops);
        std::string bytes = encodeSound(levelled, quality);
        Sound heard = decode(bytes);
        const double over = truePeakDb(heard) - ceilingDb, off = loudness(heard) - info.lufs;
        // A loop's join is smoothed once its level holds: the bend moves neither.
        if ((over <= 0 && std::abs(off) <= 0.25) || attempt == 5)
            return info.loops ? encodeLoop(levelled, std::move(bytes), std::move(heard), quality)
                              : bytes;
        if (over > 0) room += over + 0.1;
        aim -= off;
    }
}

std::string encodeSound(const Sound& sound, float quality) {
    std::vector<float> interleaved(size_t(sound.size()) * 2);
    for (int i = 0; i < sound.size(); ++i) {
        interleaved[2 * size_t(i)] = sound.left[size_t(i)];
        interleaved[2 * size_t(i) + 1] = sound.right[size_t(i)];
    }
    return pt::encodeVorbis(interleaved.data(), size_t(sound.size()), quality);
}

}  // namespace assetgen
