// Every label of every page meets the WCAG 2.1 AA contrast ratio against what
// is drawn around it (4.5:1, large text 3:1), in the three languages: each
// page is played to its moment at the canvas's own size and measured on the
// rendered frame (Contrast.h).
#include <cctype>
#include <sstream>

#include "../e2e_table/TablePlay.h"
#include "Contrast.h"

namespace {

// Each script starts from launch and ends in a newline, so longer ones can be built by appending
// lines. The strings are initialised in the order they are written, so a script must stand below
// the one it extends, and kPages below them all.
const std::string kShop = "wait 3.5\ntap UI/Navigation/ShopButton\nwait 0.5\n";
const std::string kPurchase = kShop + "tap Shop/Packs/Pack03\nwait 0.5\n";
const std::string kBought = kPurchase + "tap Shop/BuyPage/BuyButton\nwait 2.3\n";
const std::string kToy = kShop + "tap Shop/ToyEntry\nwait 0.5\n";
const std::string kEdit = "wait 3.5\ntap Main/EditButton\nwait 0.6\n";
const std::string kPopup = "wait 3.5\ntap Main/Camera\nwait 1.5\n";
const std::string kBook = "wait 3.5\ntap UI/Navigation/CollectButton\nwait 0.5\n";
const std::string kCards = kBook + "tap Collection/Book/CardButton\nwait 0.5\n";
const std::string kSetting = "wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.5\n";

// Where the tutorial stands in the record: done, its first run, or its table run.
enum class Tutorial { Done, FirstRun, TableRun };

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Page {
    const char* name;
    std::string script;
    Tutorial tutorial = Tutorial::Done;
};

// Pages that share their taps can differ by the wait alone: Challenge stops 5 seconds in,
// ChallengeResult waits 61 for the panel.
const Page kPages[] = {
    {"Table", "wait 6\n"},
    {"EditMode", kEdit + "tap Main/Edit/Preset1/Save\nwait 4\n"},
    {"EditList", kEdit + "tap Main/Edit/Slot1edit\nwait 0.6\n"},
    {"EmptyList", kEdit + "tap Main/Edit/StageButton\nwait 0.6\n"},
    {"PresetQuestion",
     kEdit + "tap Main/Edit/Preset1/Save\nwait 0.2\ntap Main/Edit/Preset1/Save\nwait 0.5\n"},
    {"PresetMessage", kEdit + "tap Main/Edit/Preset2/Save\nwait 0.5\n"},
    {"VolumePanel", "wait 3.5\ntap Main/VolumeButton\nwait 0.6\n"},
    {"SleepTimer",
     "wait 3.5\ntap Main/VolumeButton\nwait 0.6\ntap Main/Volume/VolumePanel/Window/Sleep/Sleep15\n"
     "wait 0.2\ntap Main/Volume/VolumePanel/Window/Close\nwait 0.5\n"},
    {"CapturePopup", kPopup},
    {"ShareSheet", kPopup + "tap Main/Capture/Popup/Window/Share\nwait 0.6\n"},
    {"LinkShare", kPopup + "tap Main/Capture/Popup/Window/Link\nwait 0.6\n"},
    {"ShareNote", kPopup + "tap Main/Capture/Popup/Window/Share\nwait 0.6\ntap "
                           "ShareSheet/Sheet/Targets/Copy\nwait 0.8\n"},
    {"Shop", kShop},
    {"PurchasePage", kPurchase},
    {"TapToContinue", kBought},
    {"PurchaseResult",
     kBought + "tap Shop/BuyPage/TouchA\nwait 0.6\ntap Shop/BuyPage/TouchB\nwait 1.5\n"},
    {"Toy", kToy},
    {"ChallengeExplanation", kToy + "tap Shop/Toy/gamebutton2\nwait 0.5\n"},
    {"Practice",
     kToy + "tap Shop/Toy/justbutton\nwait 0.5\ntap Shop/Toy/Sheets/Toy1/Bubble1\nwait 0.5\n"},
    {"Challenge",
     kToy +
         "tap Shop/Toy/gamebutton2\nwait 0.2\ntap Shop/Toy/ChallInfo/Window/gamebutton\nwait 5\n"},
    {"ChallengeResult",
     kToy +
         "tap Shop/Toy/gamebutton2\nwait 0.2\ntap Shop/Toy/ChallInfo/Window/gamebutton\nwait 61\n"},
    {"Advert", "wait 3.5\ntap UI/ADButton\nwait 2\n"},
    {"CollectionBook", kBook},
    {"ItemView", kBook + "tap Collection/Book/collector/B01/D01\nwait 0.5\n"},
    {"NotFoundView", kBook + "tap Collection/Book/collector/B01/D04\nwait 0.5\n"},
    {"CardPage", kCards},
    {"CardPopup", kCards + "tap Collection/CardPage/Scroll/Content/D01_card\nwait 0.5\n"},
    {"Settings", kSetting},
    {"ResetConfirmation", kSetting + "tap UI/Setting/Window/DataReset\nwait 0.5\n"},
    {"TutorialLanguages", "wait 6\n", Tutorial::FirstRun},
    {"TutorialTableRun", "wait 8\n", Tutorial::TableRun},
};

// The pointer leads into kPages, which outlives the tests, so copying a case is cheap and stays
// valid.
struct Case {
    const Page* page;
    const char* lang;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would print the case as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.page->name << " in " << c.lang;
}

std::vector<Case> everyPageInEveryLanguage() {
    std::vector<Case> cases;
    // The reference matters: a copy of the page would leave each case pointing at a dead loop
    // variable.
    for (const Page& p : kPages)
        for (const char* lang : {"Kor", "Eng", "Jpn"}) cases.push_back({&p, lang});
    return cases;
}

// Some of everything: figurines, a stage and a music in stock, a card turned
// over, coins for a challenge.
GameData recordIn(const std::string& lang, Tutorial tutorial) {
    GameData r = newGameRecord();
    // FirstRun leaves all three flags false, TableRun sets the first two, and Done sets all three.
    r.Tutorial = tutorial != Tutorial::FirstRun;
    r.Tutorial2 = r.Tutorial;
    r.Tutorial3 = tutorial == Tutorial::Done;
    r.Language = lang;
    r.Coin = 12;
    // Gives five of D01 and one each of D02 and D03. D04 stays out of the record, which
    // NotFoundView relies on. The "D0" prefix holds only while n has one digit.
    for (int n = 1; n <= 3; ++n) {
        r.DGet[size_t(n)] = n == 1 ? 5 : 1;
        r.Dlist[size_t(n)] = 1;
        r.DItemList.push_back("D0" + std::to_string(n));
    }
    // The CardPopup script taps D01's card, so this is the one turned over.
    r.CardList[1] = true;
    r.BGet[1] = r.Blist[1] = 1;
    r.BItemList = {"B01"};
    r.CGet[1] = r.Clist[1] = 1;
    r.CItemList = {"C01"};
    return r;
}

}  // namespace

class ContrastPlay : public TablePlay, public ::testing::WithParamInterface<Case> {};

TEST_P(ContrastPlay, EveryLabelMeetsTheAaRatio) {
    const Case& c = GetParam();
    // A fixed seed keeps the pack's contents the same from run to run.
    options.seed = 4;
    options.width = 1080;  // a layout unit to the pixel, as a phone draws it
    options.height = 1920;
    prepare(recordIn(c.lang, c.page->tutorial));
    // An ofstream creates no directories, and without this the write below would fail silently.
    std::filesystem::create_directories(options.dataDir);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // script runs. For Eng it holds {"lang":"Eng"}.
    std::ofstream(options.dataDir + "/prefs.json") << R"({"lang":")" << c.lang << R"("})";
    step(c.page->script);

    const std::vector<contrast::Measure> measures = contrast::measureAll(*session);
    // With no measures the loop below would check nothing and the test would pass, so an empty
    // result has to fail here.
    EXPECT_GE(measures.size(), 1u) << "the page shows labels";
    for (const contrast::Measure& m : measures) {
        // The limit is asked of each label: 3.2 passes for large text but fails where 4.5 is
        // required. EXPECT lets the loop go on, so one run reports all the failing labels of a
        // page.
        EXPECT_GE(m.ratio, m.required())
            << m.path << " \"" << m.text << "\": " << m.ratio << ":1 (text luminance "
            << m.textLuminance << ", background " << m.backgroundLuminance << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ContrastPlay, ::testing::ValuesIn(everyPageInEveryLanguage()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Yields names such as TableKor; the text from PrintTo has spaces,
                             // which GoogleTest does not accept in a test name.
                             return std::string(info.param.page->name) + info.param.lang;
                         });
