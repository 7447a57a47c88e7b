#pragma once
// The bubble toy: one of five sheets of bubbles on screen, tapped to pop them.
// Practice is free and endless and counts every pop in the record's Pop; a
// challenge costs 5 coins, lasts 60 seconds, may hide a coin bubble in each
// sheet and keeps the best score in HighScore. When a sheet is all popped
// another one, never the same, takes its place while the old one leaves.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class Toy : public pt::ComponentOf<Toy> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

private:
    bool gamemode = false;  // true: challenge, false: practice

public:
    pt::Object* UI = nullptr;           // the title shell; its TitleManager is the wallet
    pt::Object* gamebutton = nullptr;   // starts a challenge; usable only with 5 coins
    pt::Object* gamebutton2 = nullptr;  // the challenge choice between games
    pt::Object* justbutton = nullptr;   // the practice choice between games
    pt::Object* touchshield = nullptr;  // takes the taps over the sheet while shown
    SpriteRef Toy1_unpop, Toy1_pop, Toy1_coinpop;
    SpriteRef Toy2_unpop, Toy2_pop, Toy2_coinpop;
    SpriteRef Toy3_unpop, Toy3_pop, Toy3_coinpop;
    SpriteRef Toy4_unpop, Toy4_pop, Toy4_coinpop;
    SpriteRef Toy5_unpop, Toy5_pop, Toy5_coinpop;
    pt::Object *Toy1 = nullptr, *Toy2 = nullptr, *Toy3 = nullptr, *Toy4 = nullptr, *Toy5 = nullptr;
    pt::Label* timetext = nullptr;    // the countdown; its object plays "10s"
    pt::Label* Pophistory = nullptr;  // the practice count; its object plays "coinhis"
    pt::Label* GameResultT = nullptr;
    pt::Label* PoppedT = nullptr;
    pt::Label* BubbleT = nullptr;
    pt::Label* GetCoinT = nullptr;
    pt::Label* CoinQT = nullptr;
    pt::Label* HighScoreT = nullptr;
    pt::Label* ScoreT = nullptr;
    pt::Label* ChallT = nullptr;
    pt::Label* InfT = nullptr;
    pt::Label* Chall1 = nullptr;
    pt::Label* Chall2 = nullptr;
    pt::Object* SEplay = nullptr;  // carries the soundeffect player

private:
    int popcount = 0;
    int getcoin = 0;
    bool timeDone = false;
    int nowgametype = 1;
    int bubbleleft = 0;
    int NowCoin = 0;

public:
    pt::Object* gameresult = nullptr;
    pt::Object* back = nullptr;
    pt::Object* exit = nullptr;

private:
    bool Coinable = false;
    int prevtype = 0;
    int nexttoy = 0;

public:
    void onCreate() override;

    void startToy(bool mode);
    // The tap on bubble thisnum (from 1) of the sheet on screen.
    void popBubble(int thisnum);
    void ToyExit();
    void buttonSet();
    // "new" sets the sheet on screen up afresh; "con" changes to the one chosen next.
    void newtoy(const std::string& a);
    void toysetting(int toytype, bool mode);
    void StartGame(bool mode);
    void StartGame2(bool mode);
    void gameRes();
    void LangSet();
    void ScoreSet();

    pt::Sequence ToyOut(int type);
    pt::Sequence timecount();

    // Toy n's object (1 to 5); nullptr for any other n.
    pt::Object* toyObject(int n) const;

private:
    struct Pictures {
        const SpriteRef *unpop, *pop, *coinpop;
    };
    Pictures pictures(int n) const;
    bool popped(int n, int k) const;
    pt::Image* bubbleImage(int n, int k) const;
    void setBubblesTappable(int n, bool on);
    void bringIn(int n);
    void chooseNext();
    void playPop(int n);
    void playOn(pt::Object* o, const std::string& state);
    void givecoin(int coins);
};
