/*
 * Starts the built game as a child process and checks what a shell would see: its exit code, its
 * text on the standard streams and the sound file it writes. A normal end gives 0, a script that
 * fails gives 1, and a bad option or a missing display gives 2. The runs that play are pointed at
 * data and cache folders inside the test's own folder.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "E2eFixture.h"

using namespace e2e;

TEST_F(Play, TheExecutableNamesABadOptionAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;  // on standard error, or on standard output for --help
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "unknown option --bogus"},
        {{"--size", "big"}, 2, "--size needs WIDTHxHEIGHT"},
        {{"--help"}, 0, "usage: plumtik-table"},
    };
    for (const Case& c : cases) {
        std::string err, out;
        EXPECT_EQ(runExecutable(c.args, "", dir, &err, &out), c.code) << c.args[0];
        std::string said = c.code == 0 ? out : err;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find("usage:"), std::string::npos) << "with the usage";
    }
    std::string out;
    EXPECT_EQ(runExecutable({"--version"}, "", dir, nullptr, &out), 0);
    EXPECT_EQ(out, "plumtik-table " PLUMTIK_VERSION "\n");
}

// Tried as a new user would on a machine without a display: one line that says
// what to do, and exit 2, instead of a game that nobody can see.
TEST_F(Play, WithoutADisplayTheWindowedGameSaysSoInOneLineAndExitsTwo) {
    std::map<std::string, std::string> kept;
    // The child inherits this process's environment, so the variables are taken out here. Their
    // values are copied first, because unsetenv may end the life of what getenv returned.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        if (const char* v = std::getenv(name)) kept[name] = v;
        ::unsetenv(name);
    }
    std::string err;
    const int code = runExecutable({"--data-dir", options.dataDir, "--cache-dir", options.cacheDir},
                                   "", dir, &err);
    // Put back before the checks, so later tests find their display again. A variable that was not
    // set stays unset.
    for (const auto& [name, value] : kept) ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("xvfb-run make run"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST_F(Play, TheExecutablePlaysAScriptFromStandardInput) {
    struct Case {
        const char* script;
        int code;
        const char* says;  // the driver's line; nullptr: the driver says nothing
    };
    const Case cases[] = {
        {"wait 0.5\nquit\n", 0, nullptr},
        {"", 0, nullptr},  // no commands: the first frame, then done
        {"wait 0.1\nfly away\n", 1, "line 2: unknown command 'fly'"},
        {"wait 0.1\n\ntap Main/Nowhere\n", 1, "line 3: no object at Main/Nowhere"},
    };
    for (const Case& c : cases) {
        std::string err;
        int code = runExecutable({"--headless", "--data-dir", options.dataDir, "--cache-dir",
                                  options.cacheDir, "--script", "-"},
                                 c.script, dir, &err);
        EXPECT_EQ(code, c.code) << c.script << err;
        if (c.says)
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        else
            EXPECT_EQ(err.find("line "), std::string::npos) << err;
    }
}

TEST_F(Play, AudioOutHoldsTheSoundOfTheWholeRun) {
    std::string wav = file("run.wav"), err;
    ASSERT_EQ(runExecutable({"--headless", "--data-dir", options.dataDir, "--cache-dir",
                             options.cacheDir, "--audio-out", wav, "--script", "-"},
                            "wait 1.5\nquit\n", dir, &err),
              0)
        << err;
    // Find the data chunk: its size is the run's frames, stereo float.
    std::string bytes = readAll(wav);
    // The first chunk follows the 12 bytes of RIFF, file size and WAVE. Each chunk starts with a
    // four-byte name and a four-byte size.
    size_t at = 12;
    uint32_t dataBytes = 0;
    while (at + 8 <= bytes.size()) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            dataBytes = size;
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // That is 576000 bytes: 1.5 s make 90 frames, and 800 samples in each make 48000 a second.
    // Without a data chunk the size stays 0 and fails here.
    EXPECT_EQ(dataBytes, 90u * 800 * 2 * 4) << "90 frames of 1/60 s, 800 stereo float frames each";
}
