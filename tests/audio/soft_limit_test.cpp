/*
 * Runs the limiter in place over quiet, near-peak and far-too-loud samples, then once more on a
 * single value just above the knee.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/SoftLimit.h"

// Quiet sound passes untouched; peaks past full scale never pass it, in order.
TEST(SoftLimit, LeavesTheBodyAloneAndBendsPeaksUpToFullScale) {
    std::vector<float> s = {0.0f, 0.5f, -0.9f, 0.95f, 1.5f, -3.0f, 40.0f};
    const std::vector<float> in = s;
    pt::softLimit(s.data(), s.size());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s[i], in[i]);
    for (size_t i = 3; i < s.size(); ++i) {
        EXPECT_LE(std::fabs(s[i]), 1.0f) << in[i];
        EXPECT_GT(std::fabs(s[i]), 0.9f) << in[i];
        EXPECT_EQ(std::signbit(s[i]), std::signbit(in[i]));
    }
    // The curve must still rise strictly from 1.5 to 40, not flatten at 1 early.
    EXPECT_LT(s[3], s[4]);
    EXPECT_LT(s[4], s[6]);
    float justAbove = 0.9001f;
    pt::softLimit(&justAbove, 1);
    EXPECT_NEAR(justAbove, 0.9001f, 1e-5f) << "no step at the knee";
}
