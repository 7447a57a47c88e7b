// The share sheet's Copy in a real window: the picture reaches the X11
// clipboard as image/png, byte for byte the capture, read back by xclip.
#include "WindowPlay.h"
#include "app/ScriptDriver.h"
#include "state/GameData.h"
#include "state/SaveFile.h"

using namespace e2e;

class ClipboardPlay : public WindowPlay {};

TEST_F(ClipboardPlay, CopyPutsThePictureOnTheClipboardAsPng) {
    std::string out;
    // command is built into the shell, hence sh. env is there to search PATH for it, which
    // posix_spawn in runProgram does not do.
    if (runProgram("/usr/bin/env", {"sh", "-c", "command -v xclip"}, "", dir, nullptr, &out) != 0)
        GTEST_SKIP() << "xclip is not installed";
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir + "/prefs.json") << R"({"lang":"Eng"})";
    GameData record = newGameRecord();
    record.Tutorial = record.Tutorial2 = record.Tutorial3 = true;
    std::ofstream(options.dataDir + "plumtikdata.json") << toSaveText(record);
    open(buildGameScene);
    std::ostringstream err;
    ASSERT_EQ(
        plumtik::runScript(
            *session,
            "wait 3.5\ntap Main/Camera\nwait 1.3\ntap Main/Capture/Popup/Window/Share\nwait 0.5\n"
            "tap ShareSheet/Sheet/Targets/Copy\nwait 0.2\n",
            err),
        0)
        << err.str();
    std::string targets, png;
    // If nobody answers, timeout ends xclip after 20 seconds with a code other than 0, so the test
    // fails instead of hanging. The test runs no game frames while it waits here, so the clipboard
    // must be served without them.
    ASSERT_EQ(
        runProgram("/usr/bin/env",
                   {"timeout", "20", "xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"}, "",
                   dir, nullptr, &targets),
        0);
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    ASSERT_EQ(
        runProgram("/usr/bin/env",
                   {"timeout", "20", "xclip", "-selection", "clipboard", "-t", "image/png", "-o"},
                   "", dir, nullptr, &png),
        0);
    // Both sides are read in binary, so zero bytes inside the PNG count in the comparison too.
    EXPECT_EQ(png, readAll(options.cacheDir + "/shared img.png"));
}
