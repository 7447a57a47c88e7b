#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Storage.h"

using namespace pt;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    std::string path;
    TempDir() {
        char name[] = "/tmp/plumtik-test-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
};
}  // namespace

TEST(Prefs, SurviveARestartAndDeleteAllEmptiesTheFile) {
    TempDir dir;
    std::string file = dir.path + "/prefs.json";
    {
        Prefs prefs(file);
        prefs.set("lang", "Jpn");
        prefs.set("LastCoin", "639335430050000000");
    }
    Prefs again(file);
    EXPECT_EQ(again.get("lang"), "Jpn");
    EXPECT_TRUE(again.has("LastCoin"));
    again.deleteAll();
    EXPECT_FALSE(again.has("lang"));
    EXPECT_TRUE(Prefs(file).all().empty());
}

TEST(Prefs, BadFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (std::string bad : {"{not json", "[1,2]", "{\"lang\": 3}", ""}) {
        TempDir dir;
        std::string file = dir.path + "/prefs.json";
        ASSERT_TRUE(writeFileAtomic(file, bad));
        Prefs prefs(file);
        EXPECT_TRUE(prefs.all().empty()) << bad;
        EXPECT_FALSE(fileExists(file)) << bad;
        auto kept = readFile(file + ".unreadable");
        ASSERT_TRUE(kept) << "the bad file is kept: " << bad;
        EXPECT_EQ(*kept, bad);
    }
}

TEST(Storage, UnwritableFolderFailsWithALogLineAndKeepsTheOldFile) {
    TempDir dir;
    std::string file = dir.path + "/save.json";
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    bool wrote = writeFileAtomic(file, "new");
    fs::permissions(dir.path, fs::perms::owner_all);
    if (geteuid() != 0) EXPECT_FALSE(wrote);  // root writes anywhere
    if (!wrote) EXPECT_EQ(readFile(file), "old");
    EXPECT_FALSE(writeFileAtomic(dir.path + "/missing/save.json", "x"));
    EXPECT_NE(logLines().back().find("cannot write"), std::string::npos);
}

// A writer killed at any moment leaves the old or the new file, whole.
TEST(Storage, KilledWriterLeavesAWholeFile) {
    TempDir dir;
    std::string file = dir.path + "/save.json";
    const std::string a(200000, 'a'), b(300000, 'b');
    ASSERT_TRUE(writeFileAtomic(file, a));
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) writeFileAtomic(file, i % 2 ? a : b);
        }
        usleep(1000 + round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        auto text = readFile(file);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == a || *text == b) << "torn file of " << text->size() << " bytes";
    }
}

TEST(Resources, MissingOrUnsafeNamesGiveNullAndOverridesWin) {
    TempDir override_, assets;
    Picture red{2, 1, 4, {255, 0, 0, 255, 255, 0, 0, 255}};
    Picture blue{3, 1, 4, std::vector<uint8_t>(12, 200)};
    ASSERT_TRUE(writePng(assets.path + "/B01.png", red));
    ASSERT_TRUE(writePng(assets.path + "/D01.png", red));
    ASSERT_TRUE(writePng(override_.path + "/D01.png", blue));
    ASSERT_TRUE(writeFileAtomic(assets.path + "/bad.png", "not a png"));
    Resources resources(override_.path, assets.path);

    auto b01 = resources.sprite("B01");
    ASSERT_TRUE(b01);
    EXPECT_EQ(b01->width(), 2);
    EXPECT_EQ(resources.sprite("B01"), b01) << "cached";
    EXPECT_EQ(resources.sprite("D01")->width(), 3) << "the override folder comes first";
    for (const char* name : {"Nope", "", "../assets/B01", "B01/..", "bad"})
        EXPECT_EQ(resources.sprite(name), nullptr) << name;
    EXPECT_EQ(resources.clip("B01cp"), nullptr);
}
