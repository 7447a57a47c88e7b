/*
 * Runs the tutorial as a chain of steps held in nowpage, started according to the record's three
 * Tutorial flags. A NextButton press carries out the current step, starts its line and stores the
 * following step; Textscript types the line and then shows the next button again. The first run
 * goes through 1 (the language page), 11, 2, 3, 4, 5 and 6, the table run through 7, 8, 9, 10 and
 * 12. After 6 and after 12 the flags are saved and the object is hidden.
 */
#include "guide/Tutorial.h"

#include "guide/Setting.h"
#include "media/soundeffect.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "text/Language.h"
#include "text/Scripts.h"

namespace {

using text::Localized;

const Localized kTuto1{Scripts::Kor_Tuto1, Scripts::Eng_Tuto1, Scripts::Jpn_Tuto1};
const Localized kTuto2{Scripts::Kor_Tuto2, Scripts::Eng_Tuto2, Scripts::Jpn_Tuto2};
const Localized kTuto2a{Scripts::Kor_Tuto2a, Scripts::Eng_Tuto2a, Scripts::Jpn_Tuto2a};
const Localized kTuto3{Scripts::Kor_Tuto3, Scripts::Eng_Tuto3, Scripts::Jpn_Tuto3};
const Localized kTuto4{Scripts::Kor_Tuto4, Scripts::Eng_Tuto4, Scripts::Jpn_Tuto4};
const Localized kTuto5{Scripts::Kor_Tuto5, Scripts::Eng_Tuto5, Scripts::Jpn_Tuto5};
const Localized kTuto6{Scripts::Kor_Tuto6, Scripts::Eng_Tuto6, Scripts::Jpn_Tuto6};
const Localized kTuto6a{Scripts::Kor_Tuto6a, Scripts::Eng_Tuto6a, Scripts::Jpn_Tuto6a};
const Localized kTuto7{Scripts::Kor_Tuto7, Scripts::Eng_Tuto7, Scripts::Jpn_Tuto7};
const Localized kTuto8{Scripts::Kor_Tuto8, Scripts::Eng_Tuto8, Scripts::Jpn_Tuto8};
const Localized kTuto9{Scripts::Kor_Tuto9, Scripts::Eng_Tuto9, Scripts::Jpn_Tuto9};
const Localized kTuto10{Scripts::Kor_Tuto10, Scripts::Eng_Tuto10, Scripts::Jpn_Tuto10};

GameData& record() {
    return DataManager::Instance().gameData();
}

// The line in lang; none in a code other than the three, so the typewriter
// still ends and shows the next button.
std::string lineIn(const std::string& lang, const Localized& line) {
    auto l = text::languageOf(lang);
    return l ? std::string(line.in(*l)) : std::string();
}

// The length of the UTF-8 character that starts with this byte: Hangul and
// kana are typed as one letter each, not byte by byte.
size_t characterLength(unsigned char lead) {
    // Tested from the highest range down, because a larger lead byte passes the lower tests too:
    // "가" starts with 0xEA and must give 3, not 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void Tutorial::onCreate() {
    const GameData& data = record();
    // The three conditions exclude one another, so at most one block runs; with all flags set none
    // does and the tutorial stays as the scene has it.
    if (!data.Tutorial) {
        showFace(face1);
        setActive(Page1, true);
        nowpage = 1;
        setActive(next, false);
        // Must be set before the line starts, as it chooses both the wording and the line spacing.
        lang = data.Language;
        Textscript(lineIn(lang, kTuto1));
        hideArrows();
    }
    if (data.Tutorial && !data.Tutorial2) {
        showFace(face1);
        setActive(Page1, false);
        // Only prepares the table run: no line starts here, and the NextButton call that follows
        // begins with step 7.
        nowpage = 7;
        setActive(next, false);
        lang = data.Language;
        hideArrows();
    }
    if (data.Tutorial && data.Tutorial2 && !data.Tutorial3) {
        showFace(face1);
        setActive(Page1, false);
        nowpage = 7;
        lang = data.Language;
        // Here the table run starts at once, with step 7's line.
        NextButton();
    }
}

void Tutorial::LangSet(const std::string& type) {
    if (type == "Kor" || type == "Eng" || type == "Jpn") {
        lang = type;
        if (auto* settings = Setting ? Setting->get<::Setting>() : nullptr) settings->LangSet(type);
        // Makes a line still being typed stop at its next check; otherwise it would go on adding
        // letters to the text set below.
        ++typing_;
        setLineSpacing();
        pt::setText(text, lineIn(lang, kTuto1));
    } else if (type == "Done") {
        // Has to reach the record, because NextButton reads lang back from there on every press.
        record().Language = lang;
        DataManager::Instance().SaveGameData();
        setActive(Page1, false);
        // Step 11 is what the next press will carry out. Leaving 1 also lets Textscript show the
        // next button once this line is out.
        nowpage = 11;
        showFace(face2);
        Textscript(lineIn(lang, kTuto2));
    }
}

void Tutorial::NextButton() {
    GameData& data = record();
    lang = data.Language;
    // Hidden before the step runs, so a second press cannot skip a line that is still being typed.
    setActive(next, false);
    // The first run's steps act only while it is not finished; the table run's in both.
    const bool firstRun = !data.Tutorial;
    // nowpage names the step this press carries out, not the line on screen: a press at 2 starts
    // kTuto3 and stores 3.
    switch (nowpage) {
        case 11:
            if (!firstRun) return;
            showFace(face1);
            startLine(kTuto2a);
            nowpage = 2;
            return;
        case 2:
            if (!firstRun) return;
            showFace(face1);
            startLine(kTuto3);
            nowpage = 3;
            return;
        case 3:
            if (!firstRun) return;
            showFace(face1);
            setActive(CoinArrow, true);
            startLine(kTuto4);
            nowpage = 4;
            return;
        case 4:
            if (!firstRun) return;
            showFace(face1);
            startLine(kTuto5);
            nowpage = 5;
            return;
        case 5: {
            if (!firstRun) return;
            showFace(face2);
            setActive(CoinArrow, false);
            setActive(ShopArrow, true);
            auto* shell = Main ? Main->get<TitleManager>() : nullptr;
            // Decided before the coins are given, since the gift changes the amount and the same
            // answer must choose the line: 0 coins brings the gift and kTuto6, 5 coins no gift and
            // kTuto6a.
            const bool gift = data.Coin <= 0;
            if (gift && shell) shell->givecoin(kGift);
            startLine(gift ? kTuto6 : kTuto6a);
            nowpage = 6;
            return;
        }
        case 6:
            if (!firstRun) return;
            // Saved at this point so that a restart goes on with the table run instead of the
            // language page.
            data.Tutorial = true;
            DataManager::Instance().SaveGameData();
            setActive(ShopArrow, false);
            setActive(next, false);
            // The table run goes on from here when the player comes back from the shop.
            nowpage = 7;
            object()->setActive(false);
            return;
        case 7:
            showFace(face1);
            setActive(EditArrow, true);
            setActive(next, false);
            startLine(kTuto7);
            nowpage = 8;
            return;
        case 8:
            setActive(EditArrow, false);
            setActive(BoxArrow, true);
            setActive(next, false);
            startLine(kTuto8);
            nowpage = 9;
            return;
        case 9:
            setActive(BoxArrow, false);
            setActive(next, false);
            startLine(kTuto9);
            nowpage = 10;
            return;
        case 10:
            showFace(face2);
            setActive(next, false);
            startLine(kTuto10);
            nowpage = 12;
            return;
        case 12:
            setActive(BoxArrow, false);
            setActive(next, false);
            // The steps before this one leave Tutorial2 and Tutorial3 alone, so quitting during
            // the table run does not mark it as done. With all three set, onCreate starts nothing
            // any more.
            data.Tutorial = data.Tutorial2 = data.Tutorial3 = true;
            DataManager::Instance().SaveGameData();
            object()->setActive(false);
            return;
        default: return;
    }
}

// The line is taken by value because the coroutine goes on after its caller has returned, when a
// temporary string would be gone.
pt::Sequence Tutorial::Textscript(std::string line) {
    // Each run takes a new number, and an older run that wakes to find typing_ changed ends
    // itself, so only the latest line writes to the text.
    const int mine = ++typing_;
    setLineSpacing();
    if (text) text->text.clear();
    // Every letter's time counts from the line's start, not from the frame the
    // last one came in: a line takes 0.1 s and 0.02 s a letter at any frame rate.
    const double start = scene() ? scene()->time() : 0;
    double due = start + kTypeDelay;
    co_await pt::wait(kTypeDelay);
    auto* player = SE ? SE->get<soundeffect>() : nullptr;
    for (size_t at = 0; at < line.size();) {
        if (mine != typing_) co_return;
        // Moves by whole characters, so the label never holds half a letter; substr stops at the
        // end of the string if the last one is cut short.
        const size_t length = characterLength(static_cast<unsigned char>(line[at]));
        if (player) player->dial();
        if (text) text->text += line.substr(at, length);
        at += length;
        due += kTypeStep;
        // Waits only for what is left until the due time. For a line started at 10.00 s the first
        // letter is due at 10.10; if its frame comes at 10.11, the wait for the second, due at
        // 10.12, is 0.01 s, and the delay does not add up.
        co_await pt::wait(due - scene()->time());
    }
    // Asked again because another line may have started during the last wait, and an empty line
    // never enters the loop.
    if (mine != typing_) co_return;
    pt::setText(text, line);
    // On the language page the player goes on with "Done" instead.
    if (nowpage != 1) setActive(next, true);
}

void Tutorial::startLine(const Localized& line) {
    Textscript(lineIn(lang, line));
}

void Tutorial::setLineSpacing() {
    if (!text) return;
    // Korean and English set the gap back to 0, which matters after Japanese was tried on the
    // language page. Any other code keeps the current gap.
    if (lang == "Kor" || lang == "Eng") text->lineGap = 0;
    if (lang == "Jpn") text->lineGap = kJapaneseLineGap;
}

void Tutorial::hideArrows() {
    for (pt::Object* arrow : {CoinArrow, EditArrow, BoxArrow, ShopArrow}) setActive(arrow, false);
}

void Tutorial::showFace(const SpriteRef& face) {
    if (Face) Face->sprite = face;
}
