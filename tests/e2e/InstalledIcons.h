#pragma once
// The menu's icon as an install lays it out: every hicolor size, each its own size.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Png.h"

inline void expectIconSizes(const std::filesystem::path& share) {
    for (int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        auto icon =
            pt::decodePng((share / "icons/hicolor" / size / "apps/plumtik-table.png").string());
        ASSERT_TRUE(icon) << size;
        EXPECT_EQ(icon->width, side);
        EXPECT_EQ(icon->height, side);
    }
}
