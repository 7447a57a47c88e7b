/*
 * Runs the bubble page: lays out sheets, takes taps, counts pops and coins, and swaps sheets.
 * startToy sets the mode and lays out the current sheet through newtoy and toysetting; from then
 * on taps enter at popBubble, which brings in another sheet once bubbleleft reaches 0. A bubble's
 * picture is its only popped mark, so code that changes pictures also changes what counts. Two
 * timed sequences run beside the taps: timecount ends a challenge through timeDone, and ToyOut
 * checks nowgametype before it hides a sheet.
 */
#include "toy/Toy.h"

#include <climits>
#include <cstdio>

#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "text/LabelText.h"
#include "text/Scripts.h"
#include "toy/ToyKinds.h"

namespace {

constexpr int kChallengePrice = 5;
constexpr int kChallengeSeconds = 60;
// How long a leaving sheet stays active, so that its exit animation can be seen before ToyOut
// hides it.
constexpr double kLeaveSeconds = 0.5;

using text::setIn;

GameData& record() {
    return DataManager::Instance().gameData();
}

}  // namespace

pt::Object* Toy::toyObject(int n) const {
    pt::Object* const toys[kToyCount] = {Toy1, Toy2, Toy3, Toy4, Toy5};
    return toyKind(n) ? toys[n - 1] : nullptr;
}

Toy::Pictures Toy::pictures(int n) const {
    const Pictures all[kToyCount] = {{&Toy1_unpop, &Toy1_pop, &Toy1_coinpop},
                                     {&Toy2_unpop, &Toy2_pop, &Toy2_coinpop},
                                     {&Toy3_unpop, &Toy3_pop, &Toy3_coinpop},
                                     {&Toy4_unpop, &Toy4_pop, &Toy4_coinpop},
                                     {&Toy5_unpop, &Toy5_pop, &Toy5_coinpop}};
    // There is no range check here: callers make sure that n is 1 to 5. The pointers lead to this
    // object's own fields, so they must not outlive it.
    return all[n - 1];
}

pt::Image* Toy::bubbleImage(int n, int k) const {
    pt::Object* toy = toyObject(n);
    // Bubbles count from 1 and children from 0; a k below 1 is stopped first, since 0 - 1 would
    // become a huge size_t.
    pt::Object* bubble = toy && k >= 1 ? toy->child(size_t(k - 1)) : nullptr;
    return bubble ? bubble->get<pt::Image>() : nullptr;
}

// By picture identity: anything but the toy's pop picture is intact.
bool Toy::popped(int n, int k) const {
    pt::Image* image = bubbleImage(n, k);
    return image && image->sprite == *pictures(n).pop;
}

// newtoy switches a leaving sheet's buttons off, and toysetting switches them on again; a sheet
// shown without toysetting could stay deaf to taps.
void Toy::setBubblesTappable(int n, bool on) {
    pt::Object* toy = toyObject(n);
    if (!toy) return;
    for (auto& bubble : toy->children())
        if (auto* button = bubble->get<pt::Button>()) button->enabled = on;
}

// Shows the sheet; one that was still on its way out comes back in place.
void Toy::bringIn(int n) {
    pt::Object* toy = toyObject(n);
    if (!toy) return;
    // Read before setActive makes it true. A sheet that is already active gets no new activation
    // to start its default state, so that state is played by hand below and replaces the exit
    // animation.
    const bool leaving = toy->activeSelf();
    toy->setActive(true);
    auto* animator = toy->get<pt::Animator>();
    if (leaving && animator && !animator->defaultState.empty())
        animator->play(animator->defaultState);
}

void Toy::playOn(pt::Object* o, const std::string& state) {
    if (auto* animator = o ? o->get<pt::Animator>() : nullptr) animator->play(state);
}

void Toy::playPop(int n) {
    auto* player = SEplay ? SEplay->get<soundeffect>() : nullptr;
    if (!player) return;
    switch (n) {
        case 1: player->Toy1(); break;
        case 2: player->Toy2(); break;
        case 3: player->Toy3(); break;
        case 4: player->Toy4(); break;
        case 5: player->Toy5(); break;
    }
}

void Toy::givecoin(int coins) {
    if (auto* wallet = UI ? UI->get<TitleManager>() : nullptr) wallet->givecoin(coins);
}

void Toy::onCreate() {
    setText(Pophistory, std::to_string(record().Pop));
    setActive(Pophistory, false);
    setActive(timetext, false);
    buttonSet();
    newtoy("new");
    setActive(gameresult, false);
    setActive(exit, false);
    setActive(back, true);
    setActive(HighScoreT, true);
    LangSet();
}

void Toy::buttonSet() {
    setActive(touchshield, true);
    // The same as Coin >= 5: with 4 coins the button is locked, with 5 it is usable.
    if (auto* button = gamebutton ? gamebutton->get<pt::Button>() : nullptr)
        button->interactable = record().Coin > kChallengePrice - 1;
}

void Toy::startToy(bool mode) {
    buttonSet();
    gamemode = mode;
    setActive(gamebutton2, false);
    setActive(justbutton, false);
    setActive(touchshield, false);
    setActive(back, false);
    setActive(HighScoreT, false);
    // Left true by the last challenge, it would make popBubble drop the pops of this game.
    timeDone = false;
    if (gamemode) {
        setActive(timetext, true);
        setActive(Pophistory, false);
        popcount = 0;
        getcoin = 0;
        if (auto* wallet = UI ? UI->get<TitleManager>() : nullptr)
            wallet->coinless(kChallengePrice);
        timecount();
        setActive(exit, false);
    } else {
        setActive(timetext, false);
        setActive(Pophistory, true);
        setActive(exit, true);
    }
    StartGame(false);
}

// The sheet after the current one, cyclically, also takes the draw of the
// current one, so it comes twice as often as each of the other three.
void Toy::chooseNext() {
    int r = scene() ? scene()->random().range(1, kToyCount) : 1;
    // Moving on by one keeps nexttoy different from nowgametype; newtoy would otherwise send off
    // the sheet it brings in. With sheet 2 up, a draw of 2 gives 3; with sheet 5 up, a draw of 5
    // wraps to 1.
    if (r == nowgametype) r = r + 1 > kToyCount ? 1 : r + 1;
    nexttoy = r;
}

// "new" lays out nowgametype, so a second game starts on the sheet where the first one stopped.
void Toy::StartGame(bool) {
    chooseNext();
    newtoy("new");
}

void Toy::StartGame2(bool) {
    chooseNext();
}

void Toy::newtoy(const std::string& a) {
    if (a == "new") {
        if (!toyKind(nowgametype)) return;
        for (int n = 1; n <= kToyCount; ++n)
            if (n != nowgametype) setActive(toyObject(n), false);
        bringIn(nowgametype);
        toysetting(nowgametype, gamemode);
    } else if (a == "con") {
        prevtype = nowgametype;
        bringIn(nexttoy);
        // The leaving sheet lets taps through to the new one: a tap on it
        // would pop the new sheet's bubble of the same number.
        setBubblesTappable(prevtype, false);
        // This only starts the wait; the test of nowgametype comes half a second later, after the
        // assignment below.
        ToyOut(prevtype);
        if (const ToyKind* kind = toyKind(prevtype))
            playOn(toyObject(prevtype), std::string(kind->exitState));
        toysetting(nexttoy, gamemode);
        nowgametype = nexttoy;
    }
}

pt::Sequence Toy::ToyOut(int type) {
    co_await pt::wait(kLeaveSeconds);
    // All of the next sheet popped within the wait may have drawn this one
    // back: then it is the live sheet and stays.
    if (type != nowgametype) setActive(toyObject(type), false);
}

// Gives a sheet fresh pictures, draws its coin bubble and refills bubbleleft. The sheet needs an
// image for every bubble its kind counts: popBubble ignores a bubble without one, so bubbleleft
// would never reach 0.
void Toy::toysetting(int toytype, bool mode) {
    setActive(touchshield, true);
    if (const ToyKind* kind = toyKind(toytype)) {
        // The coin shows when a is 1 to 3. In a challenge with a = 2 and b = 7, bubble 7 gets the
        // coin picture and pays; with a = 4 it looks plain and pays nothing, though NowCoin is
        // still 7. Without a scene a is 5, so no coin comes.
        const int a = scene() ? scene()->random().range(1, 5) : 5;
        const int b = scene() ? scene()->random().range(1, kind->coinRange) : 1;
        NowCoin = b;
        bubbleleft = kind->bubbles;
        const Pictures look = pictures(toytype);
        for (int k = 1; k <= kind->bubbles; ++k) {
            pt::Image* image = bubbleImage(toytype, k);
            SpriteRef sprite = *look.unpop;
            if (k == b && mode) {
                Coinable = a <= 3;
                if (Coinable) sprite = *look.coinpop;
            }
            if (image) image->sprite = sprite;
        }
        setBubblesTappable(toytype, true);
    }
    setActive(touchshield, false);
}

// A tap counts only while the bubble does not show the pop picture, so a second tap on it does
// nothing. In practice the sound and the count's animation come first and leave the picture alone,
// so the later practice block still finds the bubble intact.
void Toy::popBubble(int thisnum) {
    const int n = nowgametype, k = thisnum;
    if (!toyKind(n) || !bubbleImage(n, k)) return;
    if (!gamemode && !popped(n, k)) {
        playPop(n);
        if (Pophistory) playOn(Pophistory->object(), "coinhis");
    }
    if (timeDone) return;
    if (gamemode && !popped(n, k)) {
        playPop(n);
        bubbleImage(n, k)->sprite = *pictures(n).pop;
        popcount += 1;
        bubbleleft -= 1;
        if (k == NowCoin && Coinable) {
            getcoin += 1;
            givecoin(1);
        }
    }
    if (!gamemode && !popped(n, k)) {
        bubbleImage(n, k)->sprite = *pictures(n).pop;
        GameData& data = record();
        // A damaged save may hold a count at the very top; it stays there.
        if (data.Pop < INT_MAX) data.Pop += 1;
        setText(Pophistory, std::to_string(data.Pop));
        bubbleleft -= 1;
    }
    // Toy 4 gets here on its ninth pop. The draw must come first, since "con" brings in nexttoy;
    // toysetting then refills bubbleleft.
    if (bubbleleft == 0) {
        chooseNext();
        newtoy("con");
    }
}

// Counts a challenge down in one-second waits: 60 is the first number shown, 01 the last before
// the sixtieth wait, and then the result appears.
pt::Sequence Toy::timecount() {
    pt::Animator* clock = timetext ? timetext->object()->get<pt::Animator>() : nullptr;
    if (clock) clock->enabled = false;
    int t = kChallengeSeconds;
    while (true) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", t);
        setText(timetext, digits);
        if (t == 10 && clock) {
            clock->enabled = true;
            clock->play("10s");
        }
        co_await pt::wait(1.0);
        t -= 1;
        if (t <= 0) break;
    }
    if (clock) clock->enabled = false;
    setText(timetext, "00");
    // From here on popBubble drops taps, so popcount and getcoin hold still for gameRes.
    timeDone = true;
    setActive(gamebutton2, true);
    setActive(justbutton, true);
    setActive(touchshield, true);
    setActive(gameresult, true);
    setActive(timetext, false);
    setActive(HighScoreT, true);
    gameRes();
    setActive(back, true);
}

void Toy::gameRes() {
    if (auto* player = SEplay ? SEplay->get<soundeffect>() : nullptr) player->playse("result");
    setText(BubbleT, std::to_string(popcount));
    setText(CoinQT, std::to_string(getcoin));
    pt::log("coin:" + std::to_string(getcoin));
    pt::log("pop:" + std::to_string(popcount));
    GameData& data = record();
    // A tie leaves the record alone: with a best of 40, 40 pops change nothing and 41 replace it.
    if (popcount > data.HighScore) {
        data.HighScore = popcount;
        setText(ScoreT, std::to_string(popcount));
    }
    DataManager::Instance().SaveGameData();
}

void Toy::ToyExit() {
    setActive(gamebutton2, true);
    setActive(justbutton, true);
    setActive(touchshield, true);
    setActive(gameresult, false);
    setActive(HighScoreT, true);
    setActive(Pophistory, false);
    setActive(exit, false);
    setActive(back, true);
    // popBubble raises Pop without saving, so leaving practice saves the count.
    DataManager::Instance().SaveGameData();
}

void Toy::LangSet() {
    const std::string& lang = record().Language;
    setIn(GameResultT, lang, {Scripts::Kor_ToyOver, Scripts::Eng_ToyOver, Scripts::Jpn_ToyOver});
    setIn(PoppedT, lang, {Scripts::Kor_ToyPopped, Scripts::Eng_ToyPopped, Scripts::Jpn_ToyPopped});
    setIn(GetCoinT, lang, {Scripts::Kor_ToyCoin, Scripts::Eng_ToyCoin, Scripts::Jpn_ToyCoin});
    const text::Localized challenge{Scripts::Kor_ToyChall, Scripts::Eng_ToyChall,
                                    Scripts::Jpn_ToyChall};
    setIn(ChallT, lang, challenge);
    setIn(Chall1, lang, challenge);
    setIn(InfT, lang, {Scripts::Kor_ToyInf, Scripts::Eng_ToyInf, Scripts::Jpn_ToyInf});
    setIn(Chall2, lang,
          {Scripts::Kor_ToyChallText, Scripts::Eng_ToyChallText, Scripts::Jpn_ToyChallText});
    ScoreSet();
}

void Toy::ScoreSet() {
    setIn(HighScoreT, record().Language,
          {Scripts::Kor_ToyHigh, Scripts::Eng_ToyHigh, Scripts::Jpn_ToyHigh});
    setText(ScoreT, std::to_string(record().HighScore));
}
