// `make deb` (CPack's DEB generator on the build): the package built into a
// scratch folder, its dependencies found, read by lintian without errors, unpacked into a scratch
// root (dpkg-deb -x), where it holds the game at the Debian paths with its icons, menu entry,
// metainfo, copyright and changelog, and the game its menu entry starts plays headless from there.
#include "E2eFixture.h"
#include "InstalledIcons.h"
#include "platform/Png.h"

using namespace e2e;

TEST_F(Play, TheDebianPackageInstallsTheGameThatItsMenuEntryStarts) {
    std::string err, out;
    const std::string manifest = readAll(PLUMTIK_BINARY_DIR "/install_manifest.txt");
    ASSERT_EQ(runProgram(PLUMTIK_CPACK,
                         {"-G", "DEB", "--config", PLUMTIK_BINARY_DIR "/CPackConfig.cmake", "-B",
                          dir.string()},
                         "", dir, &err, &out),
              0)
        << out << err;
    const fs::path deb = dir / ("plumtik-table_" PLUMTIK_VERSION "_amd64.deb");
    ASSERT_TRUE(fs::exists(deb)) << out;
    EXPECT_EQ(readAll(PLUMTIK_BINARY_DIR "/install_manifest.txt"), manifest)
        << "the player's make install list stays";

    EXPECT_EQ(runProgram("/usr/bin/dpkg-deb", {"-f", deb.string(), "Depends"}, "", dir, &err, &out),
              0)
        << err;
    for (const char* needed :
         {"libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libglib2.0-0", "fonts-noto-cjk"})
        EXPECT_NE(out.find(needed), std::string::npos) << needed << " in " << out;
    EXPECT_EQ(
        runProgram("/usr/bin/lintian", {"--fail-on", "error", deb.string()}, "", dir, &err, &out),
        0)
        << out << err;

    const fs::path root = dir / "root";
    ASSERT_EQ(runProgram("/usr/bin/dpkg-deb", {"-x", deb.string(), root.string()}, "", dir, &err),
              0)
        << err;
    EXPECT_TRUE(fs::is_symlink(root / "usr/games/plumtik-table"))
        << "Debian's games have their names in /usr/games";
    for (const char* file :
         {"usr/share/metainfo/com.wexmoor.PlumtikTable.metainfo.xml",
          "usr/share/doc/plumtik-table/copyright", "usr/share/doc/plumtik-table/changelog.gz"})
        EXPECT_TRUE(fs::exists(root / file)) << file;
    expectIconSizes(root / "usr/share");

    // The menu entry's command, in the scratch root.
    const std::string entry = readAll(root / "usr/share/applications/plumtik-table.desktop");
    const std::string exec = "Exec=\"/usr/bin/plumtik-table\"\n";
    ASSERT_NE(entry.find(exec), std::string::npos) << entry;
    const std::string game = (root / "usr/bin/plumtik-table").string();
    EXPECT_EQ(runProgram(game, {"--version"}, "", dir, &err, &out), 0) << err;
    EXPECT_EQ(out, "plumtik-table " PLUMTIK_VERSION "\n");
    const std::string shot = file("installed.png");
    EXPECT_EQ(runProgram(game,
                         {"--headless", "--data-dir", file("data/"), "--cache-dir", file("cache"),
                          "--script", "-"},
                         "wait 3.5\nshot " + shot + "\n", dir, &err),
              0)
        << err;
    auto table = pt::decodePng(shot);
    ASSERT_TRUE(table) << "the installed game found its assets and drew the table";
    EXPECT_EQ(table->width, 540);
}
