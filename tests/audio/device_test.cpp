// The SDL sound device, on SDL's own stand-in drivers: never a real sound card.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioFixture.h"
#include "platform/Log.h"
#include "platform/sdl/AudioDevice.h"

using namespace audiotest;

TEST(AudioDevice, WithoutADeviceTheGameGoesOnSilentlyAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Table t;
    pt::AudioDevice first(t.scene.audio()), second(t.scene.audio());
    EXPECT_FALSE(first.open());
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(first.latency(), 0.0);
    first.setPaused(true);  // harmless without a device

    const auto lines = pt::logLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("no sound device") != l.npos; }),
        1);
    // Offline rendering does not care.
    auto& c = t.channel(kGroupEffects);
    c.setClip(tone(4800));
    c.play();
    EXPECT_GT(levelDb(t.render(2400), 1200, 2400), -1.0);
}

TEST(AudioDevice, TheDevicePullsTheMixFromItsOwnThread) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Table t;
    auto& c = t.channel(kGroupEffects);
    c.setClip(tone(4800));  // a tenth of a second, played once
    c.play();
    pt::AudioDevice device(t.scene.audio());
    ASSERT_TRUE(device.open()) << SDL_GetError();
    EXPECT_LT(device.latency(), 0.05);
    // The clip only ends if the device's thread renders it; wait for that, not for a time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (c.isPlaying() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(c.isPlaying());
    device.close();
    EXPECT_FALSE(device.isOpen());
}

// Without a card the ALSA library would print its own lines for every probe; the
// player sees only the game's one line.
TEST(AudioDevice, ALSAsOwnErrorLinesStayOffTheTerminal) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "plumtik-no-such-device", 1);  // SDL's ALSA driver opens this one
    Table t;
    pt::AudioDevice device(t.scene.audio());
    ::testing::internal::CaptureStderr();
    const bool opened = device.open();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::unsetenv("AUDIODEV");
    EXPECT_FALSE(opened);
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}
