#include "tools/assetgen/Finish.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/audio/Vorbis.h"

namespace assetgen {

namespace {

// Transparent for these sounds and about a tenth of 16-bit PCM's size.
constexpr float kVorbisQuality = 0.4f;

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

// Drops the quiet end of a tail and fades out over the last few hundredths.
void trimTail(Sound& s, int minimum) {
    float floor = 0;
    for (int i = 0; i < s.size(); ++i)
        floor = std::max({floor, std::abs(s.left[i]), std::abs(s.right[i])});
    floor *= 0.01f;  // 40 dB under the peak: a tail past it is lost under the game
    int end = s.size();
    while (end > minimum && std::abs(s.left[end - 1]) <= floor && std::abs(s.right[end - 1]) <= floor)
        --end;
    end = std::min(s.size(), std::max(end + frames(0.03), minimum));
    s.left.resize(end), s.right.resize(end);
    int fade = std::min(end, frames(0.06));
    for (int i = 0; i < fade; ++i) {
        float g = float(i) / fade;
        s.left[end - 1 - i] *= g, s.right[end - 1 - i] *= g;
    }
}

double rms(const Sound& s) {
    double sum = 0;
    for (int i = 0; i < s.size(); ++i) sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
    return std::sqrt(sum / std::max(1, 2 * s.size()));
}

float peak(const Sound& s) {
    float p = 0;
    for (int i = 0; i < s.size(); ++i) p = std::max({p, std::abs(s.left[i]), std::abs(s.right[i])});
    return p;
}

// Memoryless, so a loop stays seamless: linear below the knee, then bends
// smoothly towards the ceiling.
float softLimit(float x, float knee, float ceiling) {
    float a = std::abs(x);
    if (a <= knee) return x;
    float room = ceiling - knee;
    float bent = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -bent : bent;
}

}  // namespace

std::string finishSound(Sound sound, SoundClass cls, int loopFrames) {
    const SoundClassInfo& info = soundClass(cls);
    if (info.loops)
        foldLoop(sound, loopFrames);
    else
        trimTail(sound, frames(info.minSeconds));
    const float ceiling = float(dbToGain(kPeakCeilingDb)) * 0.985f;
    const float knee = ceiling * 0.6f;
    double target = dbToGain(info.rmsDb);
    for (int pass = 0; pass < 6; ++pass) {
        double level = rms(sound);
        if (level <= 0) break;
        sound.scale(target / level);
        if (peak(sound) <= ceiling) break;
        for (int i = 0; i < sound.size(); ++i) {
            sound.left[i] = softLimit(sound.left[i], knee, ceiling);
            sound.right[i] = softLimit(sound.right[i], knee, ceiling);
        }
    }
    if (float p = peak(sound); p > ceiling) sound.scale(ceiling / p);
    return encodeSound(sound, ceiling);
}

std::string encodeSound(Sound sound, float ceiling) {
    for (int attempt = 0;; ++attempt) {
        std::vector<float> interleaved(size_t(sound.size()) * 2);
        for (int i = 0; i < sound.size(); ++i) {
            interleaved[2 * size_t(i)] = sound.left[size_t(i)];
            interleaved[2 * size_t(i) + 1] = sound.right[size_t(i)];
        }
        std::string bytes = pt::encodeVorbis(interleaved.data(), size_t(sound.size()), kVorbisQuality);
        // Lossy coding rings around sharp edges: what the game decodes must stay
        // under the ceiling too, so measure it and take the level down if not.
        auto decoded = pt::decodeVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (!decoded) throw std::runtime_error("Ogg Vorbis encoding failed");
        float p = 0;
        for (float x : decoded->samples) p = std::max(p, std::abs(x));
        if (p <= ceiling || attempt == 4) return bytes;
        sound.scale(ceiling / p * 0.99);
    }
}

}  // namespace assetgen
