// `make install` into a scratch prefix (what it runs: cmake --install with the
// prefix): the files at the freedesktop paths, and the installed game playing
// headless from there with its assets, frame for frame as the build's own.
#include <sys/stat.h>

#include "E2eFixture.h"
#include "InstalledIcons.h"
#include "platform/Png.h"

using namespace e2e;

namespace {

size_t filesIn(const fs::path& folder) {
    size_t n = 0;
    for (auto& entry : fs::directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

}  // namespace

TEST_F(Play, MakeInstallLaysOutTheGameAndTheInstalledGameRunsFromThere) {
    // A space in the prefix, as in a player's "My Games" folder.
    const fs::path prefix = dir / "pre fix";
    std::string err;
    // As one component, whose list of files goes to a manifest of its own: the
    // player's install_manifest.txt (of `make install`, for `make uninstall`) stays.
    const std::string manifest = readAll(PLUMTIK_BINARY_DIR "/install_manifest.txt");
    ASSERT_EQ(runProgram(PLUMTIK_CMAKE,
                         {"--install", PLUMTIK_BINARY_DIR, "--prefix", prefix.string(),
                          "--component", "Unspecified"},
                         "", dir, &err),
              0)
        << err;
    EXPECT_EQ(readAll(PLUMTIK_BINARY_DIR "/install_manifest.txt"), manifest);

    const fs::path game = prefix / "bin/plumtik-table";
    struct stat st {};
    ASSERT_EQ(stat(game.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR) << "executable";
    EXPECT_EQ(filesIn(prefix / "share/plumtik-table/assets"), filesIn(PLUMTIK_BINARY_DIR "/assets"))
        << "every generated asset";
    expectIconSizes(prefix / "share");
    const std::string entry = readAll(prefix / "share/applications/plumtik-table.desktop");
    for (const std::string& line : std::vector<std::string>{
             "[Desktop Entry]", "Type=Application", "Name=Plumtik Table", "Icon=plumtik-table",
             "Categories=Game;Simulation;", "Exec=\"" + game.string() + "\""})
        EXPECT_NE(entry.find(line + "\n"), std::string::npos) << line << " in\n" << entry;

    // Debian's own validators accept the menu entry and the software centres' metainfo.
    const fs::path metainfo = prefix / "share/metainfo/com.wexmoor.PlumtikTable.metainfo.xml";
    EXPECT_EQ(
        runProgram("/usr/bin/desktop-file-validate",
                   {(prefix / "share/applications/plumtik-table.desktop").string()}, "", dir, &err),
        0)
        << err;
    EXPECT_EQ(runProgram("/usr/bin/appstreamcli", {"validate", "--no-net", metainfo.string()}, "",
                         dir, &err),
              0)
        << err;

    std::string out;
    EXPECT_EQ(runProgram(game.string(), {"--version"}, "", dir, nullptr, &out), 0);
    EXPECT_EQ(out, "plumtik-table " PLUMTIK_VERSION "\n");

    // The installed game and the build's draw the same first table: the assets were found.
    auto play = [&](const std::string& program, const std::string& name) {
        std::string said;
        const std::string lines = "wait 3.5\nshot " + file(name + ".png") + "\n";
        EXPECT_EQ(runProgram(program,
                             {"--headless", "--seed", "1", "--data-dir", file(name + "-data/"),
                              "--cache-dir", file(name + "-cache"), "--script", "-"},
                             lines, dir, &said),
                  0)
            << said;
        return pt::decodePng(file(name + ".png"));
    };
    auto installed = play(game.string(), "installed");
    auto built = play(PLUMTIK_BINARY_DIR "/plumtik-table", "built");
    ASSERT_TRUE(installed && built);
    EXPECT_TRUE(installed->pixels == built->pixels) << "the installed game's table is the build's";
}
