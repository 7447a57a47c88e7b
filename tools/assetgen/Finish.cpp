#include "tools/assetgen/Finish.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace assetgen {

namespace {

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
    return encodeWav(sound);
}

std::string encodeWav(const Sound& sound) {
    const uint32_t frames = uint32_t(sound.size()), dataBytes = frames * 4;
    std::string out(44 + dataBytes, '\0');
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = char(v >> (8 * i)); };
    auto put16 = [&](size_t at, uint16_t v) { out[at] = char(v), out[at + 1] = char(v >> 8); };
    std::memcpy(&out[0], "RIFF", 4);
    put32(4, 36 + dataBytes);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 2);
    put32(24, kSampleRate);
    put32(28, kSampleRate * 4);
    put16(32, 4);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, dataBytes);
    size_t at = 44;
    for (uint32_t i = 0; i < frames; ++i) {
        for (float x : {sound.left[i], sound.right[i]}) {
            long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
            put16(at, uint16_t(int16_t(v)));
            at += 2;
        }
    }
    return out;
}

}  // namespace assetgen
