// The draw: every one of a pack's eight items comes up with the same chance.
#include <unistd.h>

#include <map>

#include "ShopFixture.h"

namespace {
// Chi-square with seven degrees of freedom, at the 1 % point.
constexpr double kChiSquareLimit = 18.475;
constexpr int kDraws = 1600;
}  // namespace

TEST_F(ShopTest, EachOfAPacksEightItemsComesUpAnEighthOfTheTime) {
    // Every purchase saves: on a memory file system thousands of them stay quick.
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory)) {
        root = memory / ("plumtik-draw-test-" + std::to_string(::getpid()));
        folders = {(root / "data").string(), (root / "cache").string()};
    }
    for (uint64_t seed : {1u, 2024u, 777777u}) {
        SCOPED_TRACE(seed);
        std::filesystem::remove_all(root);
        DataManager::configure(folders);
        data().Coin = 999;
        open();
        game->random().seed(seed);
        choose(9);
        std::map<std::string, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            buy->Buy();
            ++seen[buy->GotItem];
        }
        ASSERT_EQ(seen.size(), 8u);
        double chiSquare = 0;
        const double expected = kDraws / 8.0;
        for (const std::string& code : buy->Pack09List) {
            const double d = seen[code] - expected;
            chiSquare += d * d / expected;
        }
        EXPECT_LT(chiSquare, kChiSquareLimit);
        EXPECT_EQ(data().DGet[49] + data().DGet[50] + data().DGet[51] + data().DGet[52] +
                      data().DGet[53] + data().DGet[54] + data().BGet[9] + data().CGet[9],
                  kDraws)
            << "every draw recorded";
    }
}
