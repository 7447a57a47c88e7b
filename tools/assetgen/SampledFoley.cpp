/*
 * Both functions play a single note through a fresh Score and render more than they return.
 * sampled() lets the release ring for 1.5 seconds and averages the two sides. sampledBed() cuts
 * its stretch from the held note and blends what follows it into its start.
 */
#include "tools/assetgen/SampledFoley.h"

namespace assetgen {

Mono sampled(Program program, int key, double hold, double velocity) {
    const int channel = program.drums() ? 9 : 0;
    Score score;
    score.instrument(channel, program, 1.0);
    score.note(channel, 0.0, hold, key, velocity);
    Sound s = score.render(hold + 1.5);
    Mono out(size_t(s.size()));
    for (int i = 0; i < s.size(); ++i)
        out[size_t(i)] = 0.5f * (s.left[size_t(i)] + s.right[size_t(i)]);
    return out;
}

Sound sampledBed(Program program, int key, double seconds, double velocity) {
    const int lead = frames(1.0), length = frames(seconds),
              fade = frames(std::min(1.0, seconds / 4));
    Score score;
    score.instrument(0, program, 1.0);
    // The blend reads no further than 2 + seconds, and the note is held until then, so no release
    // gets into the loop.
    score.note(0, 0.0, 2.0 + seconds, key, velocity);
    const Sound held = score.render(1.5 + seconds + 1.0);
    Sound out(length);
    for (int i = 0; i < length; ++i) {
        out.left[size_t(i)] = held.left[size_t(lead + i)];
        out.right[size_t(i)] = held.right[size_t(lead + i)];
    }
    // Near the start, the sound as it goes on past the end fades into the sound as it is.
    for (int i = 0; i < fade; ++i) {
        // At i = 0 the output is wholly the sample that follows the loop's last one, so the seam
        // is continuous.
        const double w = std::sin(kPi / 2 * i / fade), v = std::cos(kPi / 2 * i / fade);
        const size_t later = size_t(lead + length + i);
        out.left[size_t(i)] = float(w * out.left[size_t(i)] + v * held.left[later]);
        out.right[size_t(i)] = float(w * out.right[size_t(i)] + v * held.right[later]);
    }
    return out;
}

}  // namespace assetgen
