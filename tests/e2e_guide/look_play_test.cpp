// Screenshots of the tutorial and the settings page, kept in the build folder
// (shots/) to be looked at: the language page, a typed line in each language,
// the settings page in Japanese and the data reset's confirmation, each checked
// for what it shows.
#include <algorithm>
#include <string>
#include <vector>

#include "../e2e/ShotDifference.h"
#include "GuidePlay.h"
#include "text/Scripts.h"

namespace {

using e2e::difference;
using e2e::meanColour;

const pt::Vec2 kSpeech{20, -390};

}  // namespace

class GuideLook : public GuidePlay {};

TEST_F(GuideLook, TheLanguagePageAndATypedLineInEachLanguage) {
    prepare(recordWith(false, false, 0, "Kor"));
    const pt::Picture page = shoot("wait 3.5", "guide-language-page.png");
    EXPECT_TRUE(on(lastDump(), "UI/Tutorial/Page1"));
    EXPECT_EQ(label(lastDump(), kText), Scripts::Kor_Tuto1);

    struct Line {
        std::string lang, text;
    };
    std::vector<pt::Picture> typed;
    for (const Line& line : {Line{"Kor", Scripts::Kor_Tuto2a}, Line{"Eng", Scripts::Eng_Tuto2a},
                             Line{"Jpn", Scripts::Jpn_Tuto2a}}) {
        restart();
        prepare(recordWith(false, false, 0, line.lang.c_str()));
        // Two lines: the Japanese ones sit closer together.
        typed.push_back(shoot("wait 3.2\ntap UI/Tutorial/Page1/Done\nwait 1\n" + kTapNext,
                              "guide-line-" + line.lang + ".png"));
        const nlohmann::json dump = lastDump();
        EXPECT_FALSE(on(dump, "UI/Tutorial/Page1")) << line.lang;
        EXPECT_EQ(label(dump, kText), line.text) << line.lang << ": the whole line, typed out";
    }
    EXPECT_GT(difference(page, typed[0], {0, 340}, 300), 10) << "the language page is gone";
    for (size_t a = 0; a < typed.size(); ++a)
        for (size_t b = a + 1; b < typed.size(); ++b)
            EXPECT_GT(difference(typed[a], typed[b], kSpeech, 200), 1) << a << " " << b;
}

TEST_F(GuideLook, TheSettingsPageInJapaneseAndTheResetsConfirmation) {
    GameData r = recordWith(true, true, 3, "Jpn");
    r.Tutorial3 = true;
    prepare(r);
    const pt::Picture table = shoot("wait 3.5", "guide-table-Jpn.png");
    const pt::Picture page =
        shoot("tap UI/Navigation/SettingButton\nwait 0.3", "guide-setting-Jpn.png");
    const nlohmann::json pageDump = lastDump();
    const pt::Picture confirm =
        shoot("tap UI/Setting/Window/DataReset\nwait 0.3", "guide-reset-confirm-Jpn.png");
    const nlohmann::json confirmDump = lastDump();
    EXPECT_GT(difference(table, page, {0, 0}, 400), 10) << "the page over the table";
    EXPECT_GT(difference(page, confirm, {0, 40}, 300), 10) << "the confirmation over the page";

    EXPECT_EQ(label(pageDump, kPage + "/Window/Title"), Scripts::Jpn_Setting);
    EXPECT_EQ(label(pageDump, kPage + "/Window/DataReset"), Scripts::Jpn_Del1);
    EXPECT_FALSE(on(pageDump, kPage + "/DeletePopup"));
    EXPECT_TRUE(on(confirmDump, kPage + "/DeletePopup"));
    EXPECT_EQ(label(confirmDump, kPage + "/DeletePopup/Window/Question"), Scripts::Jpn_Del2);
    // Both panels are cream; the confirmation dims the page around it.
    const pt::Vec2 inPopup{-300, 100}, pageOnly{-380, -650};
    for (const auto& cream : {meanColour(page, inPopup, 30), meanColour(confirm, inPopup, 30)})
        EXPECT_GT(std::min({cream[0], cream[1], cream[2]}), 225) << "cream";
    EXPECT_LT(meanColour(confirm, pageOnly, 30)[1], meanColour(page, pageOnly, 30)[1] - 60)
        << "the page dimmed";
}
