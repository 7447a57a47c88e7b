// The settings page played through the script driver: the language change on
// every page at once and saved as the page closes, the advert button's picture,
// an unknown code, the master and effect sliders, background play, the maker's
// page, and the reset's confirmation.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GuidePlay.h"
#include "collection/CollectManager.h"
#include "shop/ShopManager.h"
#include "text/Scripts.h"
#include "text/TextTables.h"
#include "toy/Toy.h"

namespace {

// The script has no newline at its end, so a test that goes on puts "\n" before its next command.
// kWindow ends in a slash, so a control's name is appended to it directly.
const std::string kOpen = "tap UI/Navigation/SettingButton\nwait 0.2";
const std::string kWindow = "UI/Setting/Window/";

}  // namespace

// Both helpers read the running session's scene as well as a dump, so a step must have started the
// game before either is called.
class SettingPlay : public GuidePlay {
protected:
    // Every caption the language change reaches, by path, with its text in each language.
    struct Caption {
        std::string path;
        const char *kor, *eng, *jpn;
        // Whatever is neither "Kor" nor "Eng" gets the Japanese text, with no error. Pass one of
        // the three codes exactly: "eng" would pick jpn.
        const char* in(const std::string& lang) const {
            return lang == "Kor" ? kor : lang == "Eng" ? eng : jpn;
        }
    };
    // Built afresh on each call from the live scene, because a restart replaces the objects behind
    // these pointers. Where a page holds its label in a field, the path is taken from that label,
    // so the list follows a label that moves in the layout; the shell's captions have no such
    // field here and are named by path. A caption newly made to follow the language needs a row
    // here to be covered.
    std::vector<Caption> captions() {
        pt::Scene& scene = session->scene();
        Setting& page = setting();
        auto* shop = scene.find("Shop")->get<ShopManager>();
        auto* toy = scene.find("Shop/Toy")->get<Toy>();
        auto* book = CollectManager::of(scene.find("Collection"));
        std::vector<Caption> all = {
            {pathOf(page.Title), Scripts::Kor_Setting, Scripts::Eng_Setting, Scripts::Jpn_Setting},
            {pathOf(page.MasterVolText), Scripts::Kor_MasterVol, Scripts::Eng_MasterVol,
             Scripts::Jpn_MasterVol},
            {pathOf(page.SEVolText), Scripts::Kor_SEVol, Scripts::Eng_SEVol, Scripts::Jpn_SEVol},
            {pathOf(page.BackPlayText1), Scripts::Kor_BackgroundPlay1, Scripts::Eng_BackgroundPlay1,
             Scripts::Jpn_BackgroundPlay1},
            {pathOf(page.BackPlayText2), Scripts::Kor_BackgroundPlay2, Scripts::Eng_BackgroundPlay2,
             Scripts::Jpn_BackgroundPlay2},
            {pathOf(page.WarnText), Scripts::Kor_Warn, Scripts::Eng_Warn, Scripts::Jpn_Warn},
            {pathOf(page.Delete1), Scripts::Kor_Del1, Scripts::Eng_Del1, Scripts::Jpn_Del1},
            {pathOf(page.Delete2), Scripts::Kor_Del1, Scripts::Eng_Del1, Scripts::Jpn_Del1},
            {pathOf(page.Delete3), Scripts::Kor_Del2, Scripts::Eng_Del2, Scripts::Jpn_Del2},
            {pathOf(page.Delete4), Scripts::Kor_Del1, Scripts::Eng_Del1, Scripts::Jpn_Del1},
            {pathOf(page.othergames), Scripts::Kor_other, Scripts::Eng_other, Scripts::Jpn_other},
            // Other pages' captions that the page keeps in the language.
            {pathOf(page.taptext1), Scripts::Kor_Tapto, Scripts::Eng_Tapto, Scripts::Jpn_Tapto},
            {pathOf(page.taptext2), Scripts::Kor_Tapto, Scripts::Eng_Tapto, Scripts::Jpn_Tapto},
            {pathOf(page.taptext3), Scripts::Kor_Tapto, Scripts::Eng_Tapto, Scripts::Jpn_Tapto},
            {pathOf(page.noitem), Scripts::Kor_Noitem, Scripts::Eng_Noitem, Scripts::Jpn_Noitem},
            {pathOf(page.shottitle), Scripts::Kor_shot, Scripts::Eng_shot, Scripts::Jpn_shot},
            {pathOf(page.sharebutton), Scripts::Kor_share, Scripts::Eng_share, Scripts::Jpn_share},
            // The shell, the card page, the shop and the toy.
            {"UI/Navigation/SettingButton/Caption", Scripts::Kor_Setting, Scripts::Eng_Setting,
             Scripts::Jpn_Setting},
            {"UI/Navigation/ShopButton/Caption", Scripts::Kor_ShopButton, Scripts::Eng_ShopButton,
             Scripts::Jpn_ShopButton},
            {"UI/Navigation/CollectButton/Caption", Scripts::Kor_CollectButton,
             Scripts::Eng_CollectButton, Scripts::Jpn_CollectButton},
            {"Main/EditButton", Scripts::Kor_EditButton1, Scripts::Eng_EditButton1,
             Scripts::Jpn_EditButton1},
            {pathOf(book->cardtitle), Scripts::Kor_CardText1, Scripts::Eng_CardText1,
             Scripts::Jpn_CardText1},
            {pathOf(book->cardtscript), Scripts::Kor_CardText2, Scripts::Eng_CardText2,
             Scripts::Jpn_CardText2},
            {pathOf(shop->ToyText), Scripts::Kor_Toy, Scripts::Eng_Toy, Scripts::Jpn_Toy},
            {pathOf(toy->ChallT), Scripts::Kor_ToyChall, Scripts::Eng_ToyChall,
             Scripts::Jpn_ToyChall},
            {pathOf(toy->InfT), Scripts::Kor_ToyInf, Scripts::Eng_ToyInf, Scripts::Jpn_ToyInf},
            {pathOf(toy->HighScoreT), Scripts::Kor_ToyHigh, Scripts::Eng_ToyHigh,
             Scripts::Jpn_ToyHigh},
        };
        return all;
    }
    // The paths come from the scene as it is now and the texts from the dump, so the dump must be
    // of the current session. Failures don't stop the loop: one run reports every caption left in
    // the wrong language.
    void expectCaptionsIn(const nlohmann::json& d, const std::string& lang) {
        for (const Caption& c : captions())
            EXPECT_EQ(label(d, c.path), c.in(lang)) << c.path << " in " << lang;
        // Pack titles come from a table by number, not from Scripts, so they are checked apart.
        // Object names have two digits: 3 gives Pack03 and 12 gives Pack12.
        for (int n = 1; n <= 12; ++n) {
            const std::string path =
                "Shop/Packs/Pack" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "/Title";
            EXPECT_EQ(label(d, path), text::packTitle(n, lang)) << path << " in " << lang;
        }
    }
};

TEST_F(SettingPlay, ALanguageChangeRelabelsEveryPageAtOnceAndIsSavedAsThePageCloses) {
    GameData r = recordWith(true, true, 3, "Kor");
    // With the first two flags set and this one clear, the tutorial's table run would open its
    // panel over the page.
    r.Tutorial3 = true;
    prepare(r);
    auto d = step("wait 3.2\n" + kOpen);
    EXPECT_TRUE(on(d, kPage));
    EXPECT_EQ(label(d, pathOf(setting().Title)), Scripts::Kor_Setting);
    // The dump lists a button's calls in order: the language is set first, then the click is sent.
    EXPECT_EQ(object(d, kWindow + "Languages/Eng")["calls"],
              nlohmann::json({"Setting.LangSet(\"Eng\")", "SEsender.send(\"click\")"}));

    // Starting from Korean, each tap is a real change, and Korean is also reached from another
    // language. The round ends on English, which differs from the Korean still in the file, so the
    // save at closing can be told from no save at all.
    for (const std::string lang : {"Eng", "Jpn", "Kor", "Eng"}) {
        SCOPED_TRACE(lang);
        d = step("tap " + kWindow + "Languages/" + lang);
        expectCaptionsIn(d, lang);
        EXPECT_EQ(d["prefs"]["lang"], lang);
        EXPECT_EQ(record(d).Language, lang);
        // record(d) is the game's record in the dump, saved() the one in the file; until the page
        // closes the two may differ.
        EXPECT_EQ(saved().Language, "Kor") << "not saved while the page is open";
    }
    d = step("tap " + kWindow + "Close");
    EXPECT_FALSE(on(d, kPage));
    EXPECT_EQ(saved().Language, "Eng") << "closing the page saves";

    // The new session has only the files to go by, so English captions here show that the choice
    // was really stored.
    restart();
    d = step("wait 3.2");
    EXPECT_EQ(label(d, "UI/Navigation/ShopButton/Caption"), Scripts::Eng_ShopButton)
        << "the next start";
    EXPECT_EQ(label(d, "Main/EditButton"), Scripts::Eng_EditButton1);
}

TEST_F(SettingPlay, TheAdvertButtonKeepsItsAvailabilityInTheNewLanguage) {
    struct Case {
        bool fill;
        const char *from, *to, *before, *after;
    };
    // The picture's name joins availability and language. In the first case, with no advert to
    // show, NOAD_Kor must become NOAD_Jpn: only the ending changes, and a language change must not
    // turn NOAD into ADable.
    const Case cases[] = {
        {false, "Kor", "Jpn", "NOAD_Kor", "NOAD_Jpn"},
        {true, "Eng", "Kor", "ADable_Eng", "ADable_Kor"},
        {true, "Jpn", "Eng", "ADable_Jpn", "ADable_Eng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        restart();
        // Set between the restart and the step that starts the next game, so that the new session
        // begins with this case's availability.
        options.adverts.fill = c.fill;
        GameData r = recordWith(true, false, 3, c.from);
        prepare(r);
        auto d = step("wait 3.2\n" + kOpen);
        EXPECT_EQ(sprite(d, "UI/ADButton"), c.before);
        d = step("tap " + kWindow + "Languages/" + c.to);
        EXPECT_EQ(sprite(d, "UI/ADButton"), c.after);
    }
}

TEST_F(SettingPlay, ACodeOtherThanTheThreeIsStoredAndLeavesEveryCaption) {
    prepare(recordWith(true, false, 3, "Kor"));
    // English is chosen first so that the captions differ from the Korean save. If the unknown
    // code fell back to Korean, or blanked a label, the check below would see it.
    step("wait 3.2\n" + kOpen + "\ntap " + kWindow + "Languages/Eng");
    // Called directly, since a language button passes only its own code. The empty step after it
    // runs no command and just takes a fresh dump.
    setting().LangSet("eng");
    auto d = step("");
    expectCaptionsIn(d, "Eng");
    EXPECT_EQ(sprite(d, "UI/ADButton"), "ADable_Eng");
    EXPECT_EQ(d["prefs"]["lang"], "eng");
    // Read from the dump's JSON itself rather than through record(), to see the code just as the
    // game holds it.
    EXPECT_EQ(d["record"]["Language"], "eng");
    EXPECT_EQ(saved().Language, "Kor") << "read back, a code the texts do not know is Korean";
}

TEST_F(SettingPlay, TheMasterAndEffectSlidersLiveOnThePageFromTheirOffValuesToZero) {
    GameData r = recordWith(true, false, 3, "Eng");
    // The two sliders start in different states: the master level lies inside its range, the
    // effects at their off value, which must mute the channel from the start.
    r.Mastervol = -10;
    r.SEvol = -40;
    prepare(r);
    auto d = step("wait 3.2\n" + kOpen);
    EXPECT_EQ(object(d, kWindow + "MasterS")["slider"], -10) << "the stored levels";
    EXPECT_EQ(object(d, kWindow + "SES")["slider"], -40);
    EXPECT_EQ(channel(d, "Main/SE/Effects")["mute"], true) << "stored at its off value";
    EXPECT_EQ(object(d, kWindow + "MasterS")["calls"],
              nlohmann::json({"AudioController.ControllMaster(value)"}));
    EXPECT_EQ(object(d, kWindow + "SES")["calls"],
              nlohmann::json({"AudioController.ControllSE(value)"}));

    // value is where the slider is dragged, stored what the slider and the record then hold, heard
    // what the mixer gets. At the off value, -40 for effects and -25 for the master, the mixer
    // gets -80; above it the level passes unchanged, so -3 is heard as -3. The master dragged to
    // -60 stops at -25 and is heard as -80.
    struct Case {
        const char* slider;
        double value, stored, heard;
        const char* parameter;
        // A pointer to member, so one loop can check either field of the record.
        float GameData::*field;
    };
    const Case cases[] = {
        {"SES", -3, -3, -3, "SEVol", &GameData::SEvol},
        {"SES", -40, -40, -80, "SEVol", &GameData::SEvol},
        {"MasterS", -25, -25, -80, "MasterVol", &GameData::Mastervol},
        {"MasterS", -1, -1, -1, "MasterVol", &GameData::Mastervol},
        {"MasterS", -60, -25, -80, "MasterVol",
         &GameData::Mastervol},  // no lower than the off value
    };
    // The cases share one session, and the last one for each slider leaves the level expected in
    // the file after closing: -25 for the master and -40 for effects. Mind this when adding or
    // reordering cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " " + std::to_string(c.value));
        d = step("drag " + kWindow + c.slider + " " + std::to_string(c.value));
        EXPECT_EQ(object(d, kWindow + c.slider)["slider"], c.stored);
        EXPECT_EQ(record(d).*c.field, c.stored);
        EXPECT_EQ(d["mixer"][c.parameter], c.heard);
    }
    // The drags have already changed the record in memory, yet the file still has the level it was
    // prepared with.
    EXPECT_EQ(saved().Mastervol, -10) << "saved as the page closes";
    step("tap " + kWindow + "Close");
    EXPECT_EQ(saved().Mastervol, -25);
    EXPECT_EQ(saved().SEvol, -40);

    d = step("tap Main/VolumeButton\nwait 0.2");
    const auto rows = children(d, "Main/Volume/VolumePanel/Window");
    // Finding a row that belongs here first shows that the list was really read; on an empty list
    // the two absence checks below would pass for nothing.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "BvolS"), rows.end());
    for (const char* moved : {"MasterS", "SES"})
        EXPECT_EQ(std::find(rows.begin(), rows.end(), moved), rows.end());
}

TEST_F(SettingPlay, BackgroundPlayIsOnUntilItsSwitchTurnsItOffForThisRunAndTheNext) {
    prepare(recordWith(true, false, 3, "Eng"));
    auto d = step("wait 3.2\n" + kOpen);
    EXPECT_TRUE(session->scene().app().runInBackground()) << "on by default";
    EXPECT_EQ(sprite(d, kWindow + "BackgroundSwitch"), "SwitchOn");

    d = step("tap " + kWindow + "BackgroundSwitch");
    // The app's own flag is checked beside the picture and the preference, since either of those
    // could change without background play stopping.
    EXPECT_FALSE(session->scene().app().runInBackground()) << "at once";
    EXPECT_EQ(sprite(d, kWindow + "BackgroundSwitch"), "SwitchOff");
    EXPECT_EQ(d["prefs"]["BackgroundPlay"], "off");

    restart();
    d = step("wait 3.2\n" + kOpen);
    EXPECT_FALSE(session->scene().app().runInBackground()) << "the next start keeps the choice";
    EXPECT_EQ(sprite(d, kWindow + "BackgroundSwitch"), "SwitchOff");
    // Turning it on again from a restored "off" shows that the switch starts from the stored
    // choice and writes both values.
    d = step("tap " + kWindow + "BackgroundSwitch");
    EXPECT_TRUE(session->scene().app().runInBackground());
    EXPECT_EQ(d["prefs"]["BackgroundPlay"], "on");
}

TEST_F(SettingPlay, TheOtherGamesControlOpensTheMakersPageWhichAHeadlessRunOnlyLogs) {
    prepare(recordWith(true, false, 3, "Eng"));
    auto d = step("wait 3.2\n" + kOpen + "\ntap " + kWindow + "OtherGames");
    // The log is searched for an entry equal to this whole line, so a change in the wording or the
    // address fails the test.
    const std::string logged =
        "headless: not opening https://play.google.com/store/apps/developer?id=Wexmoor";
    EXPECT_NE(std::find(d["log"].begin(), d["log"].end(), logged), d["log"].end());
    EXPECT_FALSE(session->quitting());
}

TEST_F(SettingPlay, TheResetAsksFirstAndItsCancelKeepsEverything) {
    prepare(recordWith(true, false, 3, "Jpn"));
    auto d = step("wait 3.2\n" + kOpen + "\ntap " + kWindow + "DataReset\nwait 0.2");
    EXPECT_TRUE(on(d, kPage + "/DeletePopup"));
    EXPECT_EQ(label(d, kPage + "/DeletePopup/Window/Question"), Scripts::Jpn_Del2);
    // What Confirm would do is read from its list of calls, not by pressing it: that would delete
    // the files and quit the game.
    EXPECT_EQ(object(d, kPage + "/DeletePopup/Window/Confirm")["calls"],
              nlohmann::json({"Setting.DataReset()"}));
    // Taken with the question already up, so the comparison below covers just what the cancel
    // does.
    const GameData before = saved();

    // This is the popup's own Close, not the page's: the question must go while the settings page
    // stays.
    d = step("tap UI/Setting/DeletePopup/Window/Close");
    EXPECT_FALSE(on(d, kPage + "/DeletePopup"));
    EXPECT_TRUE(on(d, kPage));
    EXPECT_FALSE(session->quitting());
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(std::filesystem::exists(prefsPath()));
}
