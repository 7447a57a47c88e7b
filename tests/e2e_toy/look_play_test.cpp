// Screenshots of the toy's page, kept in the build folder (shots/) to be looked at.
#include <filesystem>

#include "ToyPlay.h"

namespace {
const std::string kShots = PLUMTIK_BINARY_DIR "/shots/";
}

class ToyLook : public ToyPlay {};

TEST_F(ToyLook, EverySheet) {
    std::filesystem::create_directories(kShots);
    openToy(recordWith(7));
    for (int n = 1; n <= 5; ++n) {
        for (int m = 1; m <= 5; ++m) toy().toyObject(m)->setActive(m == n);
        step("wait 0.5\nshot " + kShots + "toy-sheet" + std::to_string(n) + ".png");
    }
}
