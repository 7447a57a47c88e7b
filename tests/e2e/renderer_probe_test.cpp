// The renderer's probe on a virtual display of its own: the child answers what
// this process would have found, and none of OpenGL stays behind here.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WindowPlay.h"
#include "platform/Storage.h"
#include "platform/sdl/RendererProbe.h"

namespace {

bool mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(RendererProbe, TheChildAnswersAndTakesOpenGlWithIt) {
    e2e::VirtualDisplay x;
    if (!x.installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.display().c_str(), 1);
    // Asked without waiting, as a window opened by the last start's answer asks.
    pt::RendererProbe probe = pt::RendererProbe::start();
    ASSERT_TRUE(probe.started());
    std::optional<pt::ProbeAnswer> answer;
    for (int tries = 0; !answer && tries < 1000; ++tries) {
        answer = probe.ready();
        if (!answer) usleep(10000);
    }
    ASSERT_TRUE(answer);
    EXPECT_FALSE(probe.started()) << "its child is gone";
    // Xvfb's OpenGL is Mesa's llvmpipe.
    EXPECT_TRUE(answer->accelerated);
    EXPECT_TRUE(pt::isSoftwareRasteriser(answer->openGl)) << answer->openGl;
    EXPECT_EQ(pt::choiceBy(*answer), pt::RendererChoice::Software);
    EXPECT_FALSE(mapped("libGL")) << "OpenGL was loaded here";
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "the video started here";

    // With this process's video up the child would share its connection: the caller asks itself.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_FALSE(pt::RendererProbe::start().answer());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RendererProbe, TheChoiceIsRememberedForTheNextStart) {
    const std::string file =
        std::filesystem::temp_directory_path() / ("plumtik-renderer-" + std::to_string(getpid()));
    EXPECT_EQ(pt::readRememberedChoice(file), std::nullopt) << "nothing kept yet";
    for (pt::RendererChoice choice : {pt::RendererChoice::Gpu, pt::RendererChoice::Software}) {
        pt::rememberChoice(file, choice);
        EXPECT_EQ(pt::readRememberedChoice(file), choice);
    }
    for (const char* kept : {"auto\n", "vulkan\n", ""}) {
        ASSERT_TRUE(pt::writeFileAtomic(file, kept));
        EXPECT_EQ(pt::readRememberedChoice(file), std::nullopt) << kept;
    }
    std::filesystem::remove(file);
}

TEST(RendererProbe, AChildWithoutADisplayFoundNoGpu) {
    setenv("DISPLAY", ":9999", 1);
    unsetenv("WAYLAND_DISPLAY");
    std::optional<pt::ProbeAnswer> answer = pt::RendererProbe::start().answer();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->accelerated);
    EXPECT_EQ(pt::choiceBy(*answer), pt::RendererChoice::Software);
    EXPECT_EQ(pt::choiceBy({true, "NVIDIA GeForce RTX 3060/PCIe/SSE2"}), pt::RendererChoice::Gpu);
}
