// Screenshots of the tutorial and the settings page, kept in the build folder
// (shots/) to be looked at: the language page, a typed line in each language,
// the settings page in Japanese and the data reset's confirmation.
#include <string>
#include <vector>

#include "../e2e/ShotDifference.h"
#include "GuidePlay.h"

namespace {

using e2e::difference;

const pt::Vec2 kSpeech{20, -390};

}  // namespace

class GuideLook : public GuidePlay {};

TEST_F(GuideLook, TheLanguagePageAndATypedLineInEachLanguage) {
    prepare(recordWith(false, false, 0, "Kor"));
    const pt::Picture page = shoot("wait 3.5", "guide-language-page.png");

    std::vector<pt::Picture> typed;
    for (const std::string lang : {"Kor", "Eng", "Jpn"}) {
        restart();
        prepare(recordWith(false, false, 0, lang.c_str()));
        // Two lines: the Japanese ones sit closer together.
        typed.push_back(shoot("wait 3.2\ntap UI/Tutorial/Page1/Done\nwait 1\n" + kTapNext, "guide-line-" + lang + ".png"));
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
    const pt::Picture page = shoot("tap UI/Navigation/SettingButton\nwait 0.3", "guide-setting-Jpn.png");
    const pt::Picture confirm = shoot("tap UI/Setting/Window/DataReset\nwait 0.3", "guide-reset-confirm-Jpn.png");
    EXPECT_GT(difference(table, page, {0, 0}, 400), 10) << "the page over the table";
    EXPECT_GT(difference(page, confirm, {0, 40}, 300), 10) << "the confirmation over the page";
}
