#include "tools/assetgen/Finish.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/Vorbis.h"
#include "tools/assetgen/Loudness.h"

namespace assetgen {

namespace {

// Transparent for these sounds and about a tenth of 16-bit PCM's size.
constexpr float kVorbisQuality = 0.4f;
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

// The level of each 5 ms window, in dB (power of both channels).
std::vector<double> windowLevels(const Sound& s) {
    const int w = frames(0.005);
    std::vector<double> out;
    for (int at = 0; at < s.size(); at += w) {
        double sum = 0;
        int end = std::min(s.size(), at + w);
        for (int i = at; i < end; ++i) sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
        out.push_back(10 * std::log10(sum / w + 1e-30));
    }
    return out;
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

Sound decode(const std::string& bytes) {
    auto decoded = pt::decodeVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!decoded) throw std::runtime_error("Ogg Vorbis encoding failed");
    Sound heard(int(decoded->frames()));
    for (int i = 0; i < heard.size(); ++i) {
        heard.left[size_t(i)] = decoded->samples[2 * size_t(i)];
        heard.right[size_t(i)] = decoded->samples[2 * size_t(i) + 1];
    }
    return heard;
}

}  // namespace

std::string finishSound(Sound sound, SoundClass cls, int loopFrames) {
    const SoundClassInfo& info = soundClass(cls);
    if (info.loops)
        foldLoop(sound, loopFrames);
    else
        endTail(sound, frames(info.minSeconds));
    // Lossy coding rings around sharp edges and moves a short clip's level a
    // little: what the game decodes is measured, and the sound levelled again
    // until that is on target and under the ceiling.
    const double ceilingDb = std::min(kPeakCeilingDb, info.peakDb);
    double room = kCodingRoomDb, aim = info.lufs;
    for (int attempt = 0;; ++attempt) {
        Sound levelled = sound;
        normalise(levelled, aim, ceilingDb - room, info.loops);
        std::string bytes = encodeSound(levelled);
        Sound heard = decode(bytes);
        const double over = truePeakDb(heard) - ceilingDb, off = loudness(heard) - info.lufs;
        if ((over <= 0 && std::abs(off) <= 0.25) || attempt == 5) return bytes;
        if (over > 0) room += over + 0.1;
        aim -= off;
    }
}

std::string encodeSound(const Sound& sound) {
    std::vector<float> interleaved(size_t(sound.size()) * 2);
    for (int i = 0; i < sound.size(); ++i) {
        interleaved[2 * size_t(i)] = sound.left[size_t(i)];
        interleaved[2 * size_t(i) + 1] = sound.right[size_t(i)];
    }
    return pt::encodeVorbis(interleaved.data(), size_t(sound.size()), kVorbisQuality);
}

}  // namespace assetgen
