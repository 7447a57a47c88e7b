// The tutorial played through the script driver: a new player from a missing
// save through both runs, the gift, restarts in the middle of each run, and the
// typewriter's timing and line spacing.
#include <cmath>
#include <string>
#include <vector>

#include "GuidePlay.h"
#include "platform/Layout.h"
#include "platform/audio/AudioChannel.h"
#include "text/Scripts.h"

namespace {

const std::string kBuy =
    "tap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack01\nwait 0.2\n"
    "tap Shop/BuyPage/BuyButton\nwait 2.1\ntap Shop/BuyPage/TouchA\nwait 0.6\n"
    "tap Shop/BuyPage/TouchB\nwait 1.1\ntap Shop/BuyPage/CheckPage/Window/OK\nwait 1.1\n"
    "tap Shop/BuyPage/BackButton\nwait 0.2";
const std::vector<std::string> kArrows = {"CoinArrow", "EditArrow", "BoxArrow", "ShopArrow"};

// The characters of a UTF-8 text: a Hangul syllable or a kana is one, as the typewriter types them.
size_t characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    return text.substr(0, at);
}

}  // namespace

class TutorialPlay : public GuidePlay {
protected:  // A typing sound is playing on the coin channel, where the dial sounds go.
    bool dialing() {
        for (const auto& clip :
             session->scene().find("Main/SE/Coin")->get<pt::AudioChannel>()->oneShots())
            if (clip->name.starts_with("dial")) return true;
        return false;
    }

    // What one press of next shows.
    struct Step {
        const char* line;
        const char* face;
        std::vector<std::string> arrows;
        int nowpage;
    };
    // Presses next once for each step; returns the last dump.
    nlohmann::json walk(const std::vector<Step>& steps) {
        nlohmann::json d;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.line);
            d = step(kTapNext);
            EXPECT_EQ(label(d, kText), s.line);
            EXPECT_EQ(sprite(d, kPanel + "/Speech/Face"), s.face);
            EXPECT_EQ(arrowsShown(d), s.arrows);
            EXPECT_TRUE(on(d, kNext));
            EXPECT_EQ(tutorial().nowpage, s.nowpage);
        }
        return d;
    }
    // Which arrows show, by name.
    static std::vector<std::string> arrowsShown(const nlohmann::json& d) {
        std::vector<std::string> shown;
        for (const std::string& arrow : kArrows)
            if (on(d, kPanel + "/" + arrow)) shown.push_back(arrow);
        return shown;
    }
};

TEST_F(TutorialPlay, ANewPlayerGoesFromTheLanguageThroughThePackToTheTable) {
    options.seed = 5;
    // The shell starts the panel's wait as the pages come on at 0.05 s.
    auto d = step("wait 2.0");
    EXPECT_FALSE(on(d, kPanel));
    EXPECT_TRUE(on(d, "UI/touchblock")) << "touches held off while the panel is on its way";
    d = step("wait 0.1");
    EXPECT_TRUE(on(d, kPanel)) << "the panel after 2 s";
    EXPECT_FALSE(on(d, "UI/touchblock"));
    EXPECT_TRUE(on(d, kPanel + "/Page1"));
    EXPECT_EQ(sprite(d, kPanel + "/Speech/Face"), "face1");
    EXPECT_TRUE(arrowsShown(d).empty());

    d = step("wait 1");
    EXPECT_EQ(label(d, kText), Scripts::Kor_Tuto1);
    EXPECT_FALSE(on(d, kNext)) << "the language page goes on with Done";
    EXPECT_EQ(tutorial().nowpage, 1);

    d = step("tap UI/Tutorial/Page1/Eng");
    EXPECT_EQ(label(d, kText), Scripts::Eng_Tuto1) << "at once, without the typewriter";
    EXPECT_EQ(d["prefs"]["lang"], "Eng");
    EXPECT_EQ(record(d).Language, "Eng");
    EXPECT_EQ(label(d, "UI/Navigation/ShopButton/Caption"), "Shop")
        << "the whole game in the language";

    d = step("tap UI/Tutorial/Page1/Done\nwait 1");
    EXPECT_EQ(saved().Language, "Eng") << "Done saves the record";
    EXPECT_FALSE(on(d, kPanel + "/Page1"));
    EXPECT_EQ(sprite(d, kPanel + "/Speech/Face"), "face2");
    EXPECT_EQ(label(d, kText), Scripts::Eng_Tuto2);
    EXPECT_TRUE(on(d, kNext));
    EXPECT_EQ(tutorial().nowpage, 11);

    const std::vector<Step> firstRun = {
        {Scripts::Eng_Tuto2a, "face1", {}, 2},
        {Scripts::Eng_Tuto3, "face1", {}, 3},
        {Scripts::Eng_Tuto4, "face1", {"CoinArrow"}, 4},
        {Scripts::Eng_Tuto5, "face1", {"CoinArrow"}, 5},
        {Scripts::Eng_Tuto6, "face2", {"ShopArrow"}, 6},
    };
    d = walk(firstRun);
    EXPECT_EQ(record(d).Coin, 20) << "the gift to an empty wallet";
    EXPECT_EQ(label(d, "UI/Coin/CoinText"), "20");

    d = step(kTapNext);
    EXPECT_FALSE(on(d, kPanel)) << "the first run ends";
    EXPECT_TRUE(saved().Tutorial);
    EXPECT_FALSE(saved().Tutorial2);
    EXPECT_EQ(tutorial().nowpage, 7);

    d = step(kBuy);
    EXPECT_TRUE(saved().Tutorial2) << "the pack's opening";
    EXPECT_FALSE(on(d, kPanel));

    d = step("tap Shop/shopBack\nwait 2.5");
    EXPECT_TRUE(on(d, kPanel)) << "leaving the shop opens the table run";
    EXPECT_EQ(label(d, kText), Scripts::Eng_Tuto7);
    EXPECT_EQ(arrowsShown(d), std::vector<std::string>{"EditArrow"});
    EXPECT_EQ(tutorial().nowpage, 8);

    const std::vector<Step> tableRun = {
        {Scripts::Eng_Tuto8, "face1", {"BoxArrow"}, 9},
        {Scripts::Eng_Tuto9, "face1", {}, 10},
        {Scripts::Eng_Tuto10, "face2", {}, 12},
    };
    walk(tableRun);
    d = step(kTapNext);
    EXPECT_FALSE(on(d, kPanel)) << "the table run ends";
    const GameData done = saved();
    EXPECT_TRUE(done.Tutorial && done.Tutorial2 && done.Tutorial3);

    restart();
    d = step("wait 3");
    EXPECT_FALSE(on(d, kPanel)) << "never again";
    EXPECT_FALSE(on(d, "UI/touchblock"));
}

TEST_F(TutorialPlay, TheGiftOfTwentyComesOnlyToAWalletAtZeroOrLess) {
    struct Case {
        int coins, after;
        const char* line;
    };
    const Case cases[] = {{0, 20, Scripts::Eng_Tuto6},
                          {3, 3, Scripts::Eng_Tuto6a},
                          {-2, 20, Scripts::Eng_Tuto6}};  // a balance below 0 reads as none
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        restart();
        prepare(recordWith(false, false, c.coins, "Eng"));
        std::string lines = "wait 3.2\ntap UI/Tutorial/Page1/Done\nwait 1";
        for (int i = 0; i < 5; ++i) lines += "\n" + kTapNext;
        auto d = step(lines);
        EXPECT_EQ(tutorial().nowpage, 6);
        EXPECT_EQ(label(d, kText), c.line);
        EXPECT_EQ(record(d).Coin, c.after);
        EXPECT_EQ(saved().Coin, c.after);
    }
}

TEST_F(TutorialPlay, ARestartInTheMiddleOfEachRunBeginsThatRunAgain) {
    // The first run, stopped at step 5 after the gift: again from the language
    // page, in the chosen language, and no second gift with twenty coins there.
    prepare(recordWith(false, false, 0, "Kor"));
    std::string lines = "wait 3.2\ntap UI/Tutorial/Page1/Jpn\ntap UI/Tutorial/Page1/Done\nwait 1";
    for (int i = 0; i < 5; ++i) lines += "\n" + kTapNext;
    auto d = step(lines);
    ASSERT_EQ(saved().Coin, 20);
    restart();
    d = step("wait 3");
    EXPECT_TRUE(on(d, kPanel + "/Page1"));
    EXPECT_FALSE(on(d, kNext));
    EXPECT_EQ(label(d, kText), Scripts::Jpn_Tuto1);
    EXPECT_TRUE(arrowsShown(d).empty());
    lines = "tap UI/Tutorial/Page1/Done\nwait 1";
    for (int i = 0; i < 5; ++i) lines += "\n" + kTapNext;
    d = step(lines);
    EXPECT_EQ(label(d, kText), Scripts::Jpn_Tuto6a);
    EXPECT_EQ(saved().Coin, 20);

    // The table run, stopped at step 9: again at step 7, its next control there.
    restart();
    prepare(recordWith(true, true, 4, "Eng"));
    d = step("wait 4.5\n" + kTapNext + "\n" + kTapNext);
    ASSERT_EQ(label(d, kText), Scripts::Eng_Tuto9);
    restart();
    d = step("wait 2.0");
    EXPECT_FALSE(on(d, kPanel));
    d = step("wait 2.5");
    EXPECT_TRUE(on(d, kPanel));
    EXPECT_FALSE(on(d, kPanel + "/Page1"));
    EXPECT_EQ(label(d, kText), Scripts::Eng_Tuto7);
    EXPECT_EQ(arrowsShown(d), std::vector<std::string>{"EditArrow"});
    EXPECT_TRUE(on(d, kNext));
    EXPECT_EQ(tutorial().nowpage, 8);

    // Between the runs: no panel, and the shell takes touches after the opening.
    restart();
    prepare(recordWith(true, false, 4, "Eng"));
    d = step("wait 3.2");
    EXPECT_FALSE(on(d, kPanel));
    EXPECT_FALSE(on(d, "UI/touchblock"));
    // The first pack opened after a restart starts the table run at step 7, not 8.
    d = step(kBuy + "\ntap Shop/shopBack\nwait 2.5");
    EXPECT_EQ(label(d, kText), Scripts::Eng_Tuto7);
    EXPECT_EQ(tutorial().nowpage, 8);
}

TEST_F(TutorialPlay, ALineIsTypedLetterByLetterInATenthAndAFiftiethPerLetter) {
    struct Case {
        const char* lang;
        std::string line;
        float gap;
    };
    const Case cases[] = {
        {"Kor", Scripts::Kor_Tuto2, 0},
        {"Eng", Scripts::Eng_Tuto2, 0},
        {"Jpn", Scripts::Jpn_Tuto2, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        restart();
        prepare(recordWith(false, false, 0, c.lang));
        step("wait 3.2");
        // In frames of 1/60 s from the tap: the first letter at 0.1 s (6 frames),
        // one more every 0.02 s (1.2 frames), the whole line and the next
        // control at 0.1 s + 0.02 s per letter.
        const size_t n = characters(c.line);
        const int whole = int(std::ceil(6 + 1.2 * double(n) - 1e-9));
        auto d = step("tap UI/Tutorial/Page1/Done\nwait " + std::to_string(5.0 / 60));
        EXPECT_EQ(label(d, kText), "");
        EXPECT_EQ(object(d, kText)["lineGap"], c.gap);
        d = step("wait " + std::to_string(1.0 / 60));
        EXPECT_EQ(label(d, kText), firstCharacters(c.line, 1)) << "at 0.1 s";
        d = step("wait " + std::to_string(12.0 / 60));
        EXPECT_EQ(label(d, kText), firstCharacters(c.line, 11)) << "at 0.3 s";
        EXPECT_TRUE(dialing()) << "a dial sound with the letters";
        d = step("wait " + std::to_string(double(whole - 19) / 60));
        EXPECT_FALSE(on(d, kNext)) << "a frame before the end";
        d = step("wait " + std::to_string(1.0 / 60));
        EXPECT_EQ(label(d, kText), c.line);
        EXPECT_TRUE(on(d, kNext)) << "at 0.1 s + 0.02 s x " << n;
        d = step(kTapNext);
        EXPECT_EQ(object(d, kText)["lineGap"], c.gap) << "every line in the language's spacing";
    }
}

TEST_F(TutorialPlay, ALanguageChosenWhileTheFirstLineIsTypedStaysOnThePage) {
    prepare(recordWith(false, false, 0, "Kor"));
    // The title screen covers the first line's typing; the page's language call comes in meanwhile.
    auto d = step("wait 2.15");
    ASSERT_NE(label(d, kText), Scripts::Kor_Tuto1);
    tutorial().LangSet("Jpn");
    d = step("");
    EXPECT_EQ(label(d, kText), Scripts::Jpn_Tuto1);
    EXPECT_EQ(object(d, kText)["lineGap"], -40);
    d = step("wait 1");
    EXPECT_EQ(label(d, kText), Scripts::Jpn_Tuto1) << "the Korean line being typed gives way";
    EXPECT_FALSE(on(d, kNext));

    // The back key has nothing to press while the panel is up.
    d = step("wait 1\nkey Escape\nwait 0.2");
    EXPECT_TRUE(on(d, kPanel));
    EXPECT_TRUE(on(d, kPanel + "/Page1"));

    // Any other text does nothing.
    tutorial().LangSet("Fra");
    d = step("");
    EXPECT_EQ(label(d, kText), Scripts::Jpn_Tuto1);
    EXPECT_EQ(record(d).Language, "Jpn");
    EXPECT_EQ(tutorial().nowpage, 1);
}

// The coin arrow points up at the charger's countdown, where a coin comes every two
// hours; it bobs beside the advert button, never over the start of its words.
TEST_F(TutorialPlay, TheCoinArrowLeavesTheAdvertButtonClear) {
    prepare(recordWith(false, false, 0, "Eng"));
    auto d = step("wait 3.2\ntap UI/Tutorial/Page1/Done\nwait 1\n" + kTapNext + "\n" + kTapNext +
                  "\n" + kTapNext);
    ASSERT_TRUE(on(d, kPanel + "/CoinArrow"));
    const pt::Object* arrow = session->scene().find(kPanel + "/CoinArrow");
    const pt::Object* advert = session->scene().find("UI/ADButton");
    const pt::Object* charger = session->scene().find("UI/Charger");
    for (int sample = 0; sample < 10; ++sample) {
        step("wait 0.09");
        const pt::Rect a = pt::worldRect(*arrow), b = pt::worldRect(*advert),
                       c = pt::worldRect(*charger);
        EXPECT_TRUE(a.intersect(b).empty())
            << "over the advert button at " << a.left << ", " << a.bottom;
        EXPECT_TRUE(a.centre().x > c.left && a.centre().x < c.right && a.top <= c.bottom)
            << "under the charger";
    }
}
