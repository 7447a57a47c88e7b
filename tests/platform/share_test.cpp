// The desktop share sheet and the pictures folder it saves into: the targets a
// request offers, what each reports, and saving that never replaces a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/DesktopShareSheet.h"
#include "platform/Log.h"
#include "platform/PicturesFolder.h"
#include "platform/Storage.h"

using namespace pt;
namespace fs = std::filesystem;

namespace {

// A new folder under /tmp for one test, deleted with all it holds when the object goes out of
// scope.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the unique letters over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/plumtik-share-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted to be comparable with a
    // literal list.
    std::sort(out.begin(), out.end());
    return out;
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

}  // namespace

TEST(PicturesFolder, ComesFromTheUserDirsFileOrHomePictures) {
    // A null line means that no file is written at all. Only a quoted value that is absolute, or
    // that starts with $HOME as a whole word, is taken; a commented, relative or unquoted one, or
    // $HOMEWORK, falls back to Pictures in the home folder.
    struct Case {
        const char* line;
        const char* folder;
    } cases[] = {
        {nullptr, "/home/mi/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/mi/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
        {"# XDG_PICTURES_DIR=\"/commented\"", "/home/mi/Pictures"},
        {"XDG_PICTURES_DIR=\"relative/pics\"", "/home/mi/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/pics\"", "/home/mi/Pictures"},
        {"XDG_PICTURES_DIR=$HOME/unquoted", "/home/mi/Pictures"},
    };
    for (const Case& c : cases) {
        TempDir config;
        // Another folder's entry comes first, so the reader has to go past keys it does not want.
        if (c.line)
            writeText(config.path / "user-dirs.dirs",
                      std::string("XDG_MUSIC_DIR=\"$HOME/Music\"\n") + c.line + "\n");
        EXPECT_EQ(xdgPicturesFolder("/home/mi", config.path.string()), c.folder)
            << (c.line ? c.line : "no file");
    }
}

TEST(PicturesFolder, SavingTakesANewNameEachTimeAndNeverReplacesAFile) {
    TempDir dir;
    // The name with (2) is taken beforehand. The first save finds "Shot.png" free; the second
    // finds both that and (2) in use and goes on to (3).
    writeText(dir.path / "Shot (2).png", "someone else's");
    EXPECT_EQ(saveNewFile(dir.path.string(), "Shot", "png", "one"),
              (dir.path / "Shot.png").string());
    EXPECT_EQ(saveNewFile(dir.path.string(), "Shot", "png", "two"),
              (dir.path / "Shot (3).png").string());
    // A space sorts before a dot, so the numbered names come ahead of "Shot.png".
    EXPECT_EQ(names(dir.path),
              (std::vector<std::string>{"Shot (2).png", "Shot (3).png", "Shot.png"}))
        << "no temporary file stays behind";
    EXPECT_EQ(readFile((dir.path / "Shot (2).png").string()), "someone else's");
    EXPECT_EQ(readFile((dir.path / "Shot.png").string()), "one");
    EXPECT_EQ(readFile((dir.path / "Shot (3).png").string()), "two");
}

TEST(PicturesFolder, ABadFolderOrANameThatLeavesItSavesNothing) {
    TempDir dir;
    writeText(dir.path / "plain file", "x");
    fs::create_directory(dir.path / "pics");
    // Some cases have a folder that is missing or is really a file; others have a good folder but
    // a stem or extension that would leave it or hide the file.
    struct Case {
        fs::path folder;
        const char *stem, *extension;
    } cases[] = {
        {dir.path / "missing", "Shot", "png"},      {dir.path / "plain file", "Shot", "png"},
        {dir.path / "pics", "../Shot", "png"},      {dir.path / "pics", ".hidden", "png"},
        {dir.path / "pics", "Shot", "png/../../x"}, {dir.path / "pics", "", "png"},
    };
    for (const Case& c : cases) {
        // The count is taken anew for each case, so every refusal has to log a line of its own.
        size_t logged = logCount();
        EXPECT_EQ(saveNewFile(c.folder.string(), c.stem, c.extension, "bytes"), "")
            << c.folder << " " << c.stem;
        EXPECT_GT(logCount(), logged) << "a line says why";
    }
    // The outer folder is checked as well: "../Shot" would have landed here, and "missing" must
    // not have been created.
    EXPECT_EQ(names(dir.path), (std::vector<std::string>{"pics", "plain file"}));
    EXPECT_TRUE(names(dir.path / "pics").empty());
}

TEST(LocalTime, IsTheCalendarOfItsTicks) {
    // Dates where calendar arithmetic tends to slip: tick zero, the Unix epoch, a leap day, the
    // 366th day of 2000, which is a leap year as it divides by 400, and the first of March 2100,
    // which is not a leap year and so has no 29 February before it.
    const LocalTime times[] = {{1, 1, 1, 0, 0, 0},
                               {1970, 1, 1, 0, 0, 0},
                               {2024, 2, 29, 23, 59, 59},
                               {2000, 12, 31, 12, 30, 5},
                               {2100, 3, 1, 7, 8, 9}};
    for (const LocalTime& t : times) {
        LocalTime back =
            localFromTicks(ticksFromLocal(t.year, t.month, t.day, t.hour, t.minute, t.second));
        // The tuples compare all six fields at once, so a carry from one field into another cannot
        // go unnoticed.
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
                  std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second));
    }
}

// Puts a desktop share sheet on a running scene and drives it as a player would, by tapping its
// buttons. What a request reports goes into results as "result/target", and what would be opened
// outside the game goes into opened, so no browser or viewer starts.
class ShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(dir.path / "pics");
        // Two by two pixels of three channels make the 12 bytes given here.
        Picture small{2, 2, 3, std::vector<uint8_t>(12, 200)};
        ASSERT_TRUE(writePng(picture.string(), small));
        scene.start();
        // The saved file's name carries the date and time, so the clock is held at one moment to
        // make it predictable.
        scene.clock().setSource([] { return ticksFromLocal(2024, 5, 1, 12, 30, 5); });
        scene.app().setUrlOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        scene.app().setShareSheet(std::make_unique<DesktopShareSheet>(
            scene, (dir.path / "pics").string(), "Plumtik Table"));
    }

    void share(ShareRequest request) {
        // Replaces any callback the request came with, which is why the tests leave that field
        // empty.
        request.onResult = [this](const std::string& result, const std::string& target) {
            results.push_back(result + "/" + target);
        };
        scene.app().share(std::move(request));
    }
    Object* at(const std::string& path) { return scene.find("ShareSheet/" + path); }
    // The word the desktop says after a target, while it shows.
    std::string note() {
        Object* words = scene.find("ShareNote/Words");
        // The words may be missing, or still in the tree but hidden; both count as no note
        // showing.
        return words && words->activeInHierarchy() ? words->get<Label>()->text : "";
    }
    bool shown(const std::string& path) { return at(path) && at(path)->activeInHierarchy(); }
    void tap(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps
        // click() from being called on a target that is null or hidden.
        ASSERT_TRUE(shown(path)) << path;
        at(path)->get<Button>()->click();
    }

    // The folder has to stay ahead of the picture, whose path is built from it: members are
    // initialized in the order they are declared.
    TempDir dir;
    fs::path picture = dir.path / "shared img.png";
    Scene scene;
    std::vector<std::string> results, opened;
};

TEST_F(ShareSheetTest, OffersWhatTheRequestCarries) {
    struct Case {
        bool file;
        const char *text, *link;
        bool save, copy, view, browse;
    } cases[] = {
        {true, "#PlumtikTable", "", true, true, true, false},
        {false, "Collect figures", "https://store.example/plumtik", false, true, false, true},
        {false, "", "", false, false, false, false},
    };
    // The request with a picture gets Save and View, the one with a link gets Link, and both carry
    // text and get Copy. The last gets nothing but Cancel. The same sheet serves all three, so
    // targets of an earlier request must not linger.
    for (const Case& c : cases) {
        share({c.file ? picture.string() : "", "SC", c.text, c.link, {}, {}});
        EXPECT_TRUE(shown("Sheet"));
        EXPECT_EQ(shown("Sheet/Targets/Save"), c.save) << c.text;
        EXPECT_EQ(shown("Sheet/Targets/Copy"), c.copy) << c.text;
        EXPECT_EQ(shown("Sheet/Targets/View"), c.view) << c.text;
        EXPECT_EQ(shown("Sheet/Targets/Link"), c.browse) << c.text;
        EXPECT_TRUE(shown("Sheet/Cancel"));
        tap("Sheet/Cancel");
        EXPECT_FALSE(shown("Sheet"));
    }
    EXPECT_EQ(results, std::vector<std::string>(3, "Cancelled/none"));
}

TEST_F(ShareSheetTest, EachTargetDoesItsJobAndReportsByName) {
    share({picture.string(), "SC", "#PlumtikTable", "", {}, {}});
    tap("Sheet/Targets/Save");
    EXPECT_EQ(note(), "Saved to Pictures");
    // The clock has not moved since the first save, so both pictures want the same name and the
    // second one gets " (2)".
    share({picture.string(), "SC", "#PlumtikTable", "", {}, {}});
    tap("Sheet/Targets/Save");
    EXPECT_EQ(names(dir.path / "pics"),
              (std::vector<std::string>{"Plumtik Table 2024-05-01 12.30.05 (2).png",
                                        "Plumtik Table 2024-05-01 12.30.05.png"}));
    // The saved picture is the shared file byte for byte, not encoded again.
    EXPECT_EQ(readFile((dir.path / "pics/Plumtik Table 2024-05-01 12.30.05.png").string()),
              readFile(picture.string()));

    share({picture.string(), "SC", "#PlumtikTable", "", {}, {}});
    tap("Sheet/Targets/View");
    share({"", "Link", "Collect figures", "https://store.example/plumtik", {}, {}});
    tap("Sheet/Targets/Copy");
    // Text and link are copied together, one to a line.
    EXPECT_EQ(scene.app().copiedText(), "Collect figures\nhttps://store.example/plumtik");
    EXPECT_EQ(note(), "Copied");
    scene.advance(2.5);
    EXPECT_EQ(note(), "") << "the word goes after a moment";
    share({"", "Link", "Collect figures", "https://store.example/plumtik", {}, {}});
    tap("Sheet/Targets/Link");
    // The viewer and the browser both go through the URL opener: View hands it the file's path,
    // Link the address.
    EXPECT_EQ(opened,
              (std::vector<std::string>{picture.string(), "https://store.example/plumtik"}));

    // A tap beside the sheet cancels, and a request over a shown one cancels that one.
    share({"", "Link", "a", "", {}, {}});
    tap("Dim");
    share({"", "Link", "b", "", {}, {}});
    // "b" is never tapped: it is cancelled by "c" taking its place. With the tap on Dim and the
    // one on Cancel, that makes the three cancelled results at the end.
    share({"", "Link", "c", "", {}, {}});
    tap("Sheet/Cancel");
    EXPECT_EQ(results,
              (std::vector<std::string>{"Shared/Pictures", "Shared/Pictures", "Shared/Viewer",
                                        "Shared/Clipboard", "Shared/Browser", "Cancelled/none",
                                        "Cancelled/none", "Cancelled/none"}));
}

TEST_F(ShareSheetTest, ATargetThatCannotDoItsJobReportsAFailure) {
    // The request is made while the folder is still good, so the failure can only come up when the
    // target is tapped.
    share({picture.string(), "SC", "#PlumtikTable", "", {}, {}});
    // A missing folder is made; a file in its place cannot be.
    fs::remove_all(dir.path / "pics");
    writeText(dir.path / "pics", "x");
    tap("Sheet/Targets/Save");
    EXPECT_EQ(note(), "Could not save the picture");
    fs::remove(dir.path / "pics");
    fs::create_directory(dir.path / "pics");
    share({picture.string(), "SC", "#PlumtikTable", "", {}, {}});
    // The picture goes away between the request and the tap, so this save fails for want of its
    // source while the folder is fine.
    fs::remove(picture);
    tap("Sheet/Targets/Save");
    scene.app().setUrlOpener([](const std::string&) { return false; });
    share({"", "Link", "", "https://store.example/plumtik", {}, {}});
    tap("Sheet/Targets/Link");
    EXPECT_EQ(note(), "Could not open it");
    // A failure still names the target that was tapped, unlike a cancelled request, which reports
    // "none".
    EXPECT_EQ(results,
              (std::vector<std::string>{"Failed/Pictures", "Failed/Pictures", "Failed/Browser"}));
    EXPECT_TRUE(names(dir.path / "pics").empty());
}

// The result is read right after the call, with no scene or frame in between, so the callback has
// to run before share() returns.
TEST(ShareWithoutASheet, FailsAtOnce) {
    App app;
    std::string said;
    app.share({"",
               "SC",
               "#PlumtikTable",
               "",
               [&](const std::string& r, const std::string& t) { said = r + "/" + t; },
               {}});
    EXPECT_EQ(said, "Failed/none");
}
