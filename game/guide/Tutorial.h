#pragma once
// The tutorial panel: a little guide who speaks in typed-out lines. The first
// run lets a new player choose a language, explains the sounds and the coins,
// gives twenty coins to an empty wallet and sends the player to the shop; the
// table run, after the first pack was opened, points at the edit button and
// the box. Progress lives in the record's Tutorial, Tutorial2 and Tutorial3;
// the step within a run (nowpage) is not saved.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "text/Language.h"

class Tutorial : public pt::ComponentOf<Tutorial> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

    pt::Object* Main = nullptr;  // carries the title shell with the wallet
    pt::Label* text = nullptr;   // the speech
    pt::Object* next = nullptr;  // bound to NextButton

private:
    std::string lang;

public:
    pt::Object* Page1 = nullptr;    // the language page: "Kor", "Eng", "Jpn", "Done"
    pt::Object* Setting = nullptr;  // carries the settings page's component
    pt::Object *CoinArrow = nullptr, *EditArrow = nullptr, *BoxArrow = nullptr,
               *ShopArrow = nullptr;
    pt::Object* SE = nullptr;  // carries the sound-effect player
    // 1 the language page; 11 and 2 to 6 the first run; 7 to 10 and 12 the table run.
    int nowpage = 0;
    pt::Image* Face = nullptr;
    SpriteRef face1, face2;

    // The line spacing of a typed line, in hundredths of the font size.
    static constexpr float kJapaneseLineGap = -40;
    static constexpr double kTypeDelay = 0.1, kTypeStep = 0.02;
    static constexpr int kGift = 20;

    void onCreate() override;

    // "Kor", "Eng", "Jpn" or "Done"; any other text does nothing.
    void LangSet(const std::string& type);
    // One step on; the next button, the shell's return from the shop in the
    // table run and the creation-time work call it.
    void NextButton();
    // The typewriter: the line letter by letter, a dial sound for each.
    pt::Sequence Textscript(std::string line);

    const std::string& language() const { return lang; }

private:
    void startLine(const text::Localized& line);
    void setLineSpacing();
    void hideArrows();
    void showFace(const SpriteRef& face);
    // A newer line replaces the one being typed, which stops where it is.
    int typing_ = 0;
};
