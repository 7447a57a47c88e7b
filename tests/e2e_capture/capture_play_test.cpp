// The table's capture and its shares, played tap by tap: what the picture
// shows and hides, the popup's timing and languages, the lock, both shares
// through the desktop share sheet, and folders that cannot take a file.
#include "CapturePlay.h"
#include "platform/Ui.h"

namespace {

// kWindow and the longer paths in the tests are built from kPopup, which has to come first:
// constants in one file are initialised in the order they are declared.
const std::string kPopup = "Main/Capture/Popup", kWindow = kPopup + "/Window";
const char* const kStoreLink = "https://play.google.com/store/apps/details?id=com.plumtik.table";

// Returns the active flag of the first object with this path. A path that is not in the dump
// counts as inactive, so a false result also covers an object that does not exist; a misspelt path
// would pass EXPECT_FALSE unnoticed.
bool activeAt(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return o["active"];
    return false;
}

// Where the controls the picture leaves out stand, in layout units.
struct Region {
    // The text printed when a comparison fails, then the centre and half size handed to
    // e2e::difference. Coordinates run both ways from the middle of the canvas, so 440 with a half
    // of 50 ends at 490, inside the 540 edge.
    const char* what;
    pt::Vec2 centre;
    float half;
};
constexpr Region kHidden[] = {
    {"capture control", {440, -735}, 50},  {"edit button", {-370, -880}, 40},
    {"volume control", {440, -880}, 50},   {"music display", {0, -690}, 80},
    {"music level", {0, -818}, 20},        {"coin display", {-440, 858}, 30},
    {"collection button", {430, 850}, 40},
};

}  // namespace

TEST_F(CapturePlay, ThePictureShowsTheLogoWithoutTheControlsAndThePopupFollowsASecondLater) {
    prepareLanguages("Kor", "Eng");
    const std::string before = file("before.png");

    // Two quick taps: the controls go, the logo comes, and the control locks.
    auto d = step("wait 3.2\nshot " + before + "\ntap Main/Camera\ntap Main/Camera");
    EXPECT_TRUE(activeAt(d, "Main/Logo"));
    EXPECT_FALSE(activeAt(d, "Main/EditButton"));
    EXPECT_FALSE(activeAt(d, "Main/MainMusicS"));
    EXPECT_EQ(object(d, "Main/Camera")["interactable"], false);

    // Once the frame is drawn the picture is taken and the page is whole again.
    d = step("wait 0.05");
    EXPECT_FALSE(activeAt(d, "Main/Logo"));
    EXPECT_TRUE(activeAt(d, "Main/EditButton"));
    EXPECT_TRUE(activeAt(d, "Main/MainMusicS"));
    EXPECT_FALSE(activeAt(d, "Main/SleepRemaining")) << "off before, off after";
    EXPECT_EQ(object(d, "Main/Capture/Shutter")["anim"], "shot");
    EXPECT_EQ(object(d, "Main/Camera")["interactable"], false) << "locked until the popup closes";
    EXPECT_FALSE(activeAt(d, kPopup));

    // Still locked: a later tap hides nothing and starts nothing.
    d = step("wait 0.3\ntap Main/Camera");
    EXPECT_FALSE(activeAt(d, "Main/Logo"));
    EXPECT_TRUE(activeAt(d, "Main/EditButton"));
    // The flash has faded and every control is where it was.
    const std::string after = file("after.png");
    d = step("wait 0.55\nshot " + after);
    const pt::Picture page = shotOf(before);
    for (const Region& r : kHidden)
        EXPECT_LT(e2e::difference(page, shotOf(after), r.centre, r.half), 0.5) << r.what;
    EXPECT_FALSE(activeAt(d, kPopup)) << "not yet a second after the flash";
    d = step("wait 0.15");
    EXPECT_TRUE(activeAt(d, kPopup));
    EXPECT_EQ(object(d, kWindow + "/Title")["label"], "촬영 성공!");
    EXPECT_EQ(object(d, kWindow + "/Share/Caption")["label"], "공유");
    EXPECT_EQ(object(d, kWindow + "/Frame/Shot")["sprite"], kCaptureFile);
    EXPECT_EQ(effectsSounding(), std::vector<std::string>{"result"});

    // The capture file is written by the time the popup shows it.
    const std::string png = e2e::readAll(captureFile());
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2) << "8-bit RGB, no alpha";
    const pt::Picture shot = shotOf(captureFile());
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(e2e::difference(page, shot, {0, 700}, 120), 20) << "the logo";
    for (const Region& r : kHidden)
        EXPECT_GT(e2e::difference(page, shot, r.centre, r.half), 8) << r.what;
    EXPECT_LT(e2e::difference(page, shot, {0, 250}, 60), 0.5) << "the table itself";
}

TEST_F(CapturePlay, TheSleepTimersTimeIsLeftOutAndComesBack) {
    prepareLanguages("Eng", "Eng");
    const std::string before = file("before.png");
    auto d = step(
        "wait 3.2\ntap Main/VolumeButton\ntap Main/Volume/VolumePanel/Window/Sleep/Sleep15\n"
        "tap Main/Volume/VolumePanel/Window/Close\nwait 0.1\nshot " +
        before + "\ntap Main/Camera");
    EXPECT_FALSE(activeAt(d, "Main/SleepRemaining"));
    d = step("wait 1.1");
    EXPECT_TRUE(activeAt(d, "Main/SleepRemaining"));
    EXPECT_GT(e2e::difference(shotOf(before), shotOf(captureFile()), {290, -880}, 30), 8);
}

TEST_F(CapturePlay, SharesGoThroughTheSheetAndTheLinkShareReplacesTheCaptureFile) {
    prepareLanguages("Kor", "Eng");
    step("wait 3.2\ntap Main/Camera\nwait 1.1");

    // The picture share, in the preference's language, saved twice: two files.
    auto d = step("tap " + kWindow + "/Share\nwait 0.4");
    EXPECT_TRUE(activeAt(d, "ShareSheet"));
    EXPECT_EQ(object(d, "ShareSheet/Sheet/Message")["label"], "#PlumtikTable");
    EXPECT_EQ(object(d, "ShareSheet/Sheet/Link")["label"], "");
    step("tap ShareSheet/Sheet/Targets/Save\ntap " + kWindow +
         "/Share\nwait 0.4\ntap ShareSheet/Sheet/Targets/Save");
    EXPECT_EQ(pictures().size(), 2u);
    for (const std::string& name : pictures())
        EXPECT_EQ(e2e::readAll(options.picturesDir + "/" + name), e2e::readAll(captureFile()));

    // The link share takes a new picture of the screen, popup and all, into the capture file.
    const std::string first = e2e::readAll(captureFile());
    d = step("tap " + kWindow + "/Link\nwait 0.4");
    EXPECT_EQ(
        object(d, "ShareSheet/Sheet/Message")["label"],
        "Plumtik Table: ASMR Figurines\nCollect figures that heal you every day!\n#PlumtikTable");
    EXPECT_EQ(object(d, "ShareSheet/Sheet/Link")["label"], kStoreLink);
    EXPECT_FALSE(activeAt(d, "ShareSheet/Sheet/Targets/Save"))
        << "the link share attaches no picture";
    step("tap ShareSheet/Sheet/Targets/Copy");
    EXPECT_EQ(session->scene().app().copiedText(),
              std::string("Plumtik Table: ASMR Figurines\nCollect figures that heal you every "
                          "day!\n#PlumtikTable\n") +
                  kStoreLink);

    // A picture share after it sends that newer picture.
    step("tap " + kWindow + "/Share\nwait 0.4");
    EXPECT_NE(e2e::readAll(captureFile()), first);
    auto* preview = session->scene().find("ShareSheet/Sheet/Preview/Picture")->get<pt::Image>();
    ASSERT_TRUE(preview->sprite);
    ASSERT_TRUE(preview->sprite->pixels());
    EXPECT_EQ(preview->sprite->pixels()->pixels, shotOf(captureFile()).pixels);
    step("tap ShareSheet/Dim");
    EXPECT_EQ(logged("Share result: "), (std::vector<std::string>{
                                            "Share result: Shared, selected app: Pictures",
                                            "Share result: Shared, selected app: Pictures",
                                            "Share result: Shared, selected app: Clipboard",
                                            "Share result: Cancelled, selected app: none",
                                        }));

    // Closing the popup unlocks the control, and the next capture runs in full.
    d = step("tap " + kWindow + "/Close\nwait 0.1");
    EXPECT_FALSE(activeAt(d, kPopup));
    EXPECT_EQ(object(d, "Main/Camera")["interactable"], true);
    d = step("tap Main/Camera");
    EXPECT_TRUE(activeAt(d, "Main/Logo"));
    d = step("wait 1.1");
    EXPECT_TRUE(activeAt(d, kPopup));
    EXPECT_EQ(effectsSounding(), std::vector<std::string>{"result"});
}

TEST_F(CapturePlay, ThePopupSpeaksTheRecordsLanguageAndTheSharesThePreferences) {
    struct Case {
        const char *record, *prefs, *title, *share, *hashtag;  // prefs: the preferences' file
    } cases[] = {
        {"Eng", R"({"lang":"Jpn"})", "Capture Success!", "Share", "#プラムティクテーブル"},
        {"Jpn", R"({"lang":"Kor"})", "撮影成功!", "共有", "#플럼틱테이블"},
        {"Kor", R"({"lang":"Fra"})", "촬영 성공!", "공유", nullptr},
        // No preference: the record's language, so both shares still work.
        {"Jpn", "{}", "撮影成功!", "共有", "#プラムティクテーブル"},
        {"Eng", "{damaged", "Capture Success!", "Share", "#PlumtikTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs);
        session.reset();
        prepareLanguages(c.record, "");
        std::ofstream(options.dataDir + "/prefs.json", std::ios::trunc) << c.prefs;
        auto d = step("wait 3.2\ntap Main/Camera\nwait 1.1\ntap " + kWindow + "/Share\nwait 0.4");
        EXPECT_EQ(object(d, kWindow + "/Title")["label"], c.title);
        EXPECT_EQ(object(d, kWindow + "/Share/Caption")["label"], c.share);
        EXPECT_EQ(activeAt(d, "ShareSheet"), c.hashtag != nullptr);
        if (c.hashtag) {
            EXPECT_EQ(object(d, "ShareSheet/Sheet/Message")["label"], c.hashtag);
            step("tap ShareSheet/Sheet/Cancel");
        }
        d = step("tap " + kWindow + "/Link\nwait 0.4");
        EXPECT_EQ(activeAt(d, "ShareSheet"), c.hashtag != nullptr)
            << "a language of its own shares nothing";
    }
}

TEST_F(CapturePlay, ACacheFolderThatCannotBeWrittenLeavesNoFileAndThePopupStillCloses) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // session starts. A folder cannot be made beneath a plain file, whatever the user's
    // permissions.
    std::ofstream(file("blocker")) << "a file where the cache folder should go";
    // Set before the first step. captureFile() builds its path from this option, so the checks
    // below look in the blocked folder too.
    options.cacheDir = file("blocker") + "/cache";
    prepareLanguages("Eng", "Eng");
    auto d = step("wait 3.2\ntap Main/Camera\nwait 1.1\ntap " + kWindow + "/Share\nwait 0.4");
    EXPECT_FALSE(logged("cannot write " + captureFile()).empty());
    EXPECT_FALSE(std::filesystem::exists(captureFile()));
    EXPECT_TRUE(activeAt(d, kPopup)) << "the picture is still shown";
    EXPECT_FALSE(activeAt(d, "ShareSheet/Sheet/Targets/Save")) << "no file to share";
    EXPECT_TRUE(activeAt(d, "ShareSheet/Sheet/Targets/Copy"));
    d = step("tap ShareSheet/Sheet/Targets/Copy\ntap " + kWindow + "/Close\nwait 0.1");
    // A picture share has no link, so the copied text is the hashtag alone, without a trailing
    // line break.
    EXPECT_EQ(session->scene().app().copiedText(), "#PlumtikTable");
    EXPECT_EQ(object(d, "Main/Camera")["interactable"], true);
}

// An account without ~/Pictures gets the folder at its first save, as the music one at
// its first soundscape; a folder that cannot be made saves nothing.
TEST_F(CapturePlay, APicturesFolderThatIsMissingIsMadeAtTheFirstSave) {
    std::ofstream(file("blocker")) << "a file where a folder should go";
    struct Case {
        std::string folder;
        const char* result;
    } cases[] = {{file("home/Pictures"), "Shared"}, {file("blocker") + "/Pictures", "Failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        session.reset();
        logStart = pt::logCount();
        options.picturesDir = c.folder;
        prepareLanguages("Eng", "Eng");
        step("wait 3.2\ntap Main/Camera\nwait 1.1\ntap " + kWindow +
             "/Share\nwait 0.4\ntap ShareSheet/Sheet/Targets/Save");
        EXPECT_EQ(logged("Share result: "),
                  std::vector<std::string>{std::string("Share result: ") + c.result +
                                           ", selected app: Pictures"});
        EXPECT_EQ(std::filesystem::is_directory(c.folder), c.result == std::string("Shared"));
        if (c.result == std::string("Shared")) {
            EXPECT_EQ(pictures().size(), 1u);
        }
    }
}

// The share note stays 2.4 s: a capture taken meanwhile holds the table, not the note.
TEST_F(CapturePlay, ACaptureTakenWhileTheShareNoteShowsLeavesItOut) {
    prepareLanguages("Eng", "Eng");
    const std::string withNote = file("with note.png"), first = file("first.png");
    step("wait 3.2\ntap Main/Camera\nwait 1.1\ntap " + kWindow +
         "/Share\nwait 0.4\ntap ShareSheet/Sheet/Targets/Copy\n"
         "wait 0.3\ntap " +
         kWindow + "/Close\nwait 0.1\nshot " + withNote + "\ntap Main/Camera\nwait 1.1");
    ASSERT_TRUE(activeAt(step("wait 0"), "ShareNote"))
        << "the note still shows as the picture is taken";
    EXPECT_EQ(session->scene().app().copiedText(), "#PlumtikTable");
    EXPECT_EQ(session->scene().app().copiedPicture(), captureFile())
        << "Copy takes the picture too";
    std::filesystem::copy_file(captureFile(), first);
    // Taken again once the note has gone.
    step("tap " + kWindow + "/Close\nwait 3\ntap Main/Camera\nwait 1.1");
    const pt::Picture noted = shotOf(first), clean = shotOf(captureFile());
    const pt::Vec2 note{0, -820};
    EXPECT_GT(e2e::difference(shotOf(withNote), clean, note, 50), 8)
        << "the note shows on the screen";
    EXPECT_LT(e2e::difference(noted, clean, note, 50), 0.5) << "but not in the picture";
}

// A player who leaves the table before the popup is due finds it on coming back, not over the page.
TEST_F(CapturePlay, ThePopupOfACaptureFinishedOnAnotherPageWaitsForTheTable) {
    prepareLanguages("Eng", "Eng");
    struct Case {
        const char *go, *back;
    } cases[] = {{"UI/Navigation/ShopButton", "Shop/shopBack"},
                 {"UI/Navigation/CollectButton", "Collection/Book/collectionBack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go);
        session.reset();
        auto d = step("wait 3.2\ntap Main/Camera\nwait 0.1\ntap " + std::string(c.go) + "\nwait 3");
        EXPECT_FALSE(activeAt(d, kPopup));
        EXPECT_EQ(object(d, "Main/Camera")["interactable"], false) << "still its capture";
        d = step("tap " + std::string(c.back) + "\nwait 0.05");
        EXPECT_TRUE(activeAt(d, kPopup));
        EXPECT_EQ(effectsSounding().back(), "result");
    }
}

// The picture is the game's canvas: a window of another shape letterboxes it,
// and the bars stay out of the capture (a shot keeps the whole screen).
TEST_F(CapturePlay, ACaptureHoldsTheCanvasWithoutTheLetterboxsBars) {
    struct Case {
        int width, height, canvasWidth, canvasHeight;
    } cases[] = {{800, 600, 336, 600}, {540, 1200, 540, 960}, {540, 960, 540, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        session.reset();
        options.width = c.width;
        options.height = c.height;
        prepareLanguages("Eng", "Eng");
        const std::string whole = file("whole.png");
        step("wait 3.2\nshot " + whole + "\ntap Main/Camera\nwait 1.1");
        EXPECT_EQ(shotOf(whole).width, c.width);
        const pt::Picture shot = shotOf(captureFile());
        ASSERT_EQ(shot.width, c.canvasWidth);
        ASSERT_EQ(shot.height, c.canvasHeight);
        // No black bar along any edge.
        for (const auto& [x, y] : {std::pair{0, shot.height / 2},
                                   {shot.width - 1, shot.height / 2},
                                   {shot.width / 2, 0},
                                   {shot.width / 2, shot.height - 1}}) {
            const size_t i = (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
            EXPECT_GT(shot.pixels[i] + shot.pixels[i + 1] + shot.pixels[i + 2], 60)
                << x << ", " << y;
        }
    }
}
