/*
 * Builds the bubble toy's page as a tree of objects with the Toy component on its root. The page
 * and Toy are made first; the builders then fill Toy's fields with the sheets, labels, buttons and
 * sprites they make, and bind taps back to its methods. Plain opening and closing of a panel is
 * bound straight to the object, while starting, popping and ending a game go through Toy. The
 * modal panels come last, over everything built before them.
 */
#include "scene/ToyPage.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Keys.h"
#include "scene/ButtonLook.h"
#include "scene/TablePageParts.h"
#include "scene/ToySheets.h"
#include "scene/Tweens.h"
#include "toy/Toy.h"
#include "toy/ToyKinds.h"
#include "toy/Toyscript.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// Under the shell's coin counter and buttons, which stay in front of every page;
// the top row keeps right of its free-coin widgets under the counter.
const pt::Vec2 kSheetsAt{0, -66};
// Both rows are shared. The clock and the pop counter stand on the same spot in the top row, and
// the exit button in the bottom row spans -85 to 85 while the two choices reach in to -10 and 10,
// so the things sharing a place cannot all be shown at once.
constexpr float kTopRow = 690, kTopRowX = 120, kBottomRow = -815;
const pt::Rgba kWhite{1, 1, 1, 1};
const pt::Rgba kCoral{1, 0.62f, 0.58f, 1};
// The leaving sheet is gone before the toy hides it at 0.5 s.
constexpr float kLeaveSeconds = 0.45f;

// buildSheets makes as many bubbles as the toy's kind says and asks the layout for each place.
// toyBubbleSpot answers the sheet's centre for a bubble the layout lacks, so a count that is too
// high would pile bubbles up there; this stops the build instead.
static_assert(
    [] {
        for (int n = 1; n <= kToyCount; ++n)
            if (toySheetBubbles(kToySheets[size_t(n - 1)]) != toyKind(n)->bubbles) return false;
        return true;
    }(),
    "every sheet's layout holds its toy's bubbles");

// A sheet comes in with a little bounce, at its place; it leaves its own way,
// turning its bubbles popped as it goes.
States sheetStates(int n) {
    pt::AnimState in;
    in.name = "ToyIn";
    in.length = 0.3f;
    // The zero-length tweens put the sheet back at its place and unturned. Without them a sheet
    // that has left once would come in again from where its exit took it. The two scale steps fill
    // the state exactly: 0.18 + 0.12 = 0.3 s.
    in.tweens = {
        tween("", pt::Property::Position, 0, 0, xy(0, 0), xy(0, 0)),
        tween("", pt::Property::RotationY, 0, 0, one(0), one(0)),
        tween("", pt::Property::Scale, 0, 0.18f, xy(0.92f, 0.92f), xy(1.03f, 1.03f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.18f, 0.12f, xy(1.03f, 1.03f), xy(1, 1)),
    };

    pt::AnimState out;
    // The exit state is named by the toy's kind, so code that plays it must take the name from the
    // same entry.
    out.name = std::string(toyKind(n)->exitState);
    out.length = kLeaveSeconds;
    // One way out for each toy, in toy order: left, right, down, in place, up. A sideways exit
    // ends with the centre at 1200 and, at scale 0.9, the near edge of the 1000-unit board at 750,
    // well past the screen's edge at 540.
    const pt::Rgba away[kToyCount] = {xy(-1200, 0), xy(1200, 0), xy(0, -1500), xy(0, 0),
                                      xy(0, 1500)};
    out.tweens = {
        tween("", pt::Property::Position, 0, kLeaveSeconds, xy(0, 0), away[n - 1], pt::Ease::In)};
    // Sheet 4 does not travel, so the quarter turn and the stronger shrink to 0.3 have to take it
    // out of sight.
    if (n == 4)  // the silicone board flips over and shrinks
        out.tweens.push_back(
            tween("", pt::Property::RotationY, 0, kLeaveSeconds, one(0), one(90), pt::Ease::In));
    out.tweens.push_back(tween("", pt::Property::Scale, 0, kLeaveSeconds, xy(1, 1),
                               n == 4 ? xy(0.3f, 0.3f) : xy(0.9f, 0.9f)));
    // Runs as the exit begins. The script is looked up when the event fires because buildSheets
    // adds it only after these states are made, and n is copied because the states outlive this
    // call.
    out.events = {{0, {"Toyscript.ToyChange(" + std::to_string(n) + ")", [n](pt::Object& self) {
                           if (auto* script = self.get<Toyscript>()) script->ToyChange(n);
                       }}}};
    return states({in, out});
}

// The last ten seconds beat on the clock; at rest it is plain again.
States clockStates() {
    // Rest sets scale and colour outright, so a beat cut off halfway does not leave the clock
    // enlarged or coral.
    pt::AnimState rest;
    rest.name = "rest";
    rest.length = 0.01f;
    rest.tweens = {tween("", pt::Property::Scale, 0, 0, xy(1, 1), xy(1, 1)),
                   tween("", pt::Property::Color, 0, 0, kWhite, kWhite)};
    pt::AnimState beat;
    beat.name = "10s";
    beat.length = 1;
    beat.loop = true;
    // Scale is back to plain at 0.65 s and colour at 0.85 s, both within the one-second loop, so
    // each round starts where the last one ended and nothing jumps.
    beat.tweens = {
        tween("", pt::Property::Scale, 0, 0.15f, xy(1, 1), xy(1.14f, 1.14f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.15f, 0.5f, xy(1.14f, 1.14f), xy(1, 1)),
        tween("", pt::Property::Color, 0, 0.15f, kWhite, kCoral, pt::Ease::Out),
        tween("", pt::Property::Color, 0.15f, 0.7f, kCoral, kWhite),
    };
    return states({rest, beat});
}

// The pop counter hops at every pop.
States counterStates() {
    pt::AnimState hop;
    hop.name = "coinhis";
    hop.length = 0.25f;
    // The hop starts and ends at plain size, so pops in quick succession restart it without the
    // counter growing.
    hop.tweens = {
        tween("", pt::Property::Scale, 0, 0.08f, xy(1, 1), xy(1.12f, 1.12f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.08f, 0.17f, xy(1.12f, 1.12f), xy(1, 1)),
    };
    return states({hop});
}

void buildSheets(pt::Scene& scene, pt::Object* page, Toy& toy) {
    pt::Object* sheets = placed(page, "Sheets", kSheetsAt, {kToyBoardWidth, kToyBoardHeight});
    // Where each finished sheet is stored, in toy order: entry n - 1 must be the field of toy n,
    // as the loop below writes through it.
    pt::Object** fields[kToyCount] = {&toy.Toy1, &toy.Toy2, &toy.Toy3, &toy.Toy4, &toy.Toy5};
    for (int n = 1; n <= kToyCount; ++n) {
        const std::string name = "Toy" + std::to_string(n);
        pt::Object* sheet = placed(sheets, name, {0, 0}, {kToyBoardWidth, kToyBoardHeight});
        picture(scene, sheet, name + "_sheet");
        auto* animator = sheet->add<pt::Animator>();
        animator->states = sheetStates(n);
        animator->defaultState = "ToyIn";
        auto* script = sheet->add<Toyscript>();
        // Every sheet's script gets the popped pictures of all five toys, not just its own.
        script->Toy1_pop = scene.resources().sprite("Toy1_pop");
        script->Toy2_pop = scene.resources().sprite("Toy2_pop");
        script->Toy3_pop = scene.resources().sprite("Toy3_pop");
        script->Toy4_pop = scene.resources().sprite("Toy4_pop");
        script->Toy5_pop = scene.resources().sprite("Toy5_pop");

        const ToySheetLayout& layout = kToySheets[size_t(n - 1)];
        for (int k = 1; k <= toyKind(n)->bubbles; ++k) {
            // On sheet 1, bubble 1 is in an even row of four: x = (0 - 1.5) * 210 - 52 = -367 and
            // y = 3.5 * 150 = 525. Bubble 32, the last, lands opposite at (367, -525).
            const ToyBubbleSpot spot = toyBubbleSpot(layout, k);
            pt::Object* bubble = placed(sheet, "Bubble" + std::to_string(k), {spot.x, spot.y},
                                        {layout.bubble, layout.bubble});
            picture(scene, bubble, name + "_unpop");
            pt::Button* pop = bubble->add<pt::Button>();
            // Sheet 1 has rows 150 apart but bubbles 180 tall, so square targets would overlap and
            // a tap near an edge could pop the wrong bubble.
            pop->round = true;
            // Only the bubble's number is passed, not the sheet's, so Toy itself has to know which
            // sheet is in play. k is copied for each bubble, while toy refers to the component on
            // the page above them.
            pop->bind("Toy.popBubble(" + std::to_string(k) + ")",
                      [&toy, k](pt::Object&) { toy.popBubble(k); });
        }
        *fields[n - 1] = sheet;
    }

    // A frosted veil over the sheet between games.
    pt::Object* shield =
        placed(page, "touchshield", kSheetsAt, {kToyBoardWidth + 40, kToyBoardHeight + 40});
    // The veil reaches 20 units past the board on every side and takes taps, so no bubble can be
    // popped while it is shown.
    pt::Image* veil = picture(scene, shield, "Panel");
    veil->color.a = 0.6f;
    veil->takesTaps = true;
    toy.touchshield = shield;

    using Pictures = Toy::SpriteRef Toy::*;
    // Rows follow the toy numbers and columns follow the suffixes below. Two entries swapped would
    // still compile and show the wrong picture, so both orders must change together.
    const Pictures looks[kToyCount][3] = {{&Toy::Toy1_unpop, &Toy::Toy1_pop, &Toy::Toy1_coinpop},
                                          {&Toy::Toy2_unpop, &Toy::Toy2_pop, &Toy::Toy2_coinpop},
                                          {&Toy::Toy3_unpop, &Toy::Toy3_pop, &Toy::Toy3_coinpop},
                                          {&Toy::Toy4_unpop, &Toy::Toy4_pop, &Toy::Toy4_coinpop},
                                          {&Toy::Toy5_unpop, &Toy::Toy5_pop, &Toy::Toy5_coinpop}};
    const char* const suffixes[3] = {"_unpop", "_pop", "_coinpop"};
    for (int n = 1; n <= kToyCount; ++n)
        for (int i = 0; i < 3; ++i)
            toy.*looks[n - 1][i] =
                scene.resources().sprite("Toy" + std::to_string(n) + suffixes[i]);
}

// A number on one line, drawn smaller where its largest values would leave its place.
pt::Label* counter(pt::Label* label) {
    label->bold = true;
    label->wrap = false;
    label->shrinkToFit = true;
    return label;
}

// A label on a pill of its own, white on deep plum, so the clock's coral beat reads too.
pt::Label* tag(pt::Scene& scene, pt::Object* parent, std::string name, pt::Vec2 at, pt::Vec2 size,
               float fontSize) {
    // Pill and label share one object. Callers reach it through the label to hang children and
    // animators on it, so a scale tween moves the pill, its text and any icon as one.
    pt::Object* o = placed(parent, std::move(name), at, size);
    picture(scene, o, "TagPill");
    pt::Label* label = caption(o, "", fontSize, kWhite);
    label->bold = true;
    return label;
}

void buildTopRow(pt::Scene& scene, pt::Object* page, Toy& toy, pt::Object* sound) {
    // Where the shop's own back control is, beside the shell's coin counter.
    pt::Object* back = placed(page, "back", {436, 850}, {150, 150});
    picture(scene, back, "ArrowLeft");
    pt::Button* leave = back->add<pt::Button>();
    bindEffect(leave, sound, "click");
    // Leaving only hides the page; its objects and Toy stay in place for the next visit.
    bindSetActive(leave, page, false);
    back->add<pt::BackControl>();
    toy.back = back;

    // The high score: a plum caption with the score on a cream tag beside it.
    toy.HighScoreT = tag(scene, page, "HighScoreT", {kTopRowX - 90, kTopRow}, {420, 130}, 44);
    // The score tag is a child of the caption's pill, so showing, hiding or moving HighScoreT
    // takes the score along.
    pt::Object* score = placed(toy.HighScoreT->object(), "ScoreT", {280, 0}, {220, 120});
    picture(scene, score, "Panel");
    toy.ScoreT = counter(caption(score, "0", 56));

    toy.timetext = tag(scene, page, "timetext", {kTopRowX, kTopRow}, {300, 140}, 88);
    auto* clock = toy.timetext->object()->add<pt::Animator>();
    clock->states = clockStates();
    clock->defaultState = "rest";

    // The count stays right of the bubble icon, inside the pill's rounded end.
    toy.Pophistory = counter(tag(scene, page, "Pophistory", {kTopRowX, kTopRow}, {420, 140}, 76));
    picture(scene, placed(toy.Pophistory->object(), "Bubble", {-140, 4}, {80, 80}), "Toy1_unpop");
    // The pill runs from -210 to 210 and the icon from -180 to -100. A left margin of 120 starts
    // the count at -90, ten units clear of the icon.
    toy.Pophistory->marginLeft = 120;
    toy.Pophistory->marginRight = 36;
    auto* hop = toy.Pophistory->object()->add<pt::Animator>();
    hop->states = counterStates();
    // The hop can serve as the default state because it ends at plain size.
    hop->defaultState = "coinhis";
}

pt::Button* choice(pt::Scene& scene, pt::Object* page, std::string name, float x,
                   pt::Label*& captionField, pt::Object*& field, pt::Object* sound) {
    // The caption starts empty, and both the label and the button's object are handed out through
    // the reference parameters, so the caller's Toy fields are set by this call.
    pt::Button* button =
        pillButton(scene, page, std::move(name), {x, kBottomRow}, {470, 170}, "", 50);
    captionField = button->object()->get<pt::Label>();
    bindEffect(button, sound, "click");
    field = button->object();
    return button;
}

// A modal panel over a dim that takes every tap around it.
pt::Object* modal(pt::Scene& scene, pt::Object* page, std::string name, pt::Vec2 size) {
    // The panel starts hidden. The window is added after the dim so that it lies in front, and the
    // builders below find it by the name "Window", which must not change on its own.
    pt::Object* o = placed(page, std::move(name), {0, 0}, kScreen, false);
    o->add<pt::Popup>();
    picture(scene, placed(o, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    picture(scene, placed(o, "Window", {0, 0}, size), "Panel");
    return o;
}

void buildChallengeInfo(pt::Scene& scene, pt::Object* page, Toy& toy, pt::Button* offer,
                        pt::Object* sound) {
    pt::Object* info = modal(scene, page, "ChallInfo", {900, 820});
    pt::Object* window = info->child("Window");
    toy.Chall1 = caption(placed(window, "Chall1", {0, 290}, {760, 100}), "", 60);
    toy.Chall1->bold = true;
    toy.Chall2 = caption(placed(window, "Chall2", {0, 60}, {800, 300}), "", 38);
    toy.Chall2->lineSpacing = 1.3f;

    pt::Object* start = placed(window, "gamebutton", {0, -240}, {480, 160});
    picture(scene, start, "ToyStart");
    auto* look = start->add<ButtonLook>();
    look->usable = scene.resources().sprite("ToyStart");
    look->unusable = scene.resources().sprite("ToyStartOff");
    pt::Button* go = start->add<pt::Button>();
    // The explanation is closed by the same tap that starts the challenge, so it does not stay
    // over the running game.
    bindSetActive(go, info, false);
    go->bind("Toy.startToy(true)", [&toy](pt::Object&) { toy.startToy(true); });
    toy.gamebutton = start;

    pt::Button* close = iconButton(scene, window, "Close", {390, 350}, 130, "IconClose");
    bindEffect(close, sound, "click");
    bindSetActive(close, info, false);
    close->object()->add<pt::BackControl>();

    // Offering the challenge shows the explanation with the start control
    // usable exactly when the balance pays for it.
    offer->bind("Toy.buttonSet()", [&toy](pt::Object&) { toy.buttonSet(); });
    // This button was made by the page builder; its handlers are bound here because they need the
    // panel.
    bindSetActive(offer, info, true);
}

void buildResult(pt::Scene& scene, pt::Object* page, Toy& toy, pt::Object* sound) {
    pt::Object* result = modal(scene, page, "gameresult", {880, 900});
    pt::Object* window = result->child("Window");
    toy.GameResultT = caption(placed(window, "GameResultT", {0, 330}, {760, 100}), "", 64);
    toy.GameResultT->bold = true;

    // Builds one line of the result and stores its two labels through the references, so each call
    // names the Toy fields it fills. Lines are 170 tall and set 200 apart, at 130 and -70, which
    // leaves 30 units between them.
    auto row = [&](const std::string& name, float y, const char* icon, pt::Label*& captionField,
                   pt::Label*& valueField) {
        pt::Object* line = placed(window, name, {0, y}, {740, 170});
        picture(scene, line, "ListEntry");
        picture(scene, placed(line, "Icon", {-290, 0}, {110, 110}), icon)->preserveAspect = true;
        captionField = caption(placed(line, "Caption", {-40, 0}, {380, 120}), "", 42);
        captionField->align = pt::Align::Left;
        valueField = counter(caption(placed(line, "Value", {250, 0}, {200, 120}), "0", 76));
    };
    row("Popped", 130, "Toy1_unpop", toy.PoppedT, toy.BubbleT);
    row("Coins", -70, "IconCoin", toy.GetCoinT, toy.CoinQT);

    pt::Button* done = iconButton(scene, window, "Close", {0, -300}, 150, "IconClose");
    bindEffect(done, sound, "ok");
    // Unlike the explanation's close control, this one does not just hide its panel: it ends the
    // game through Toy, as the exit button does.
    done->bind("Toy.ToyExit()", [&toy](pt::Object&) { toy.ToyExit(); });
    done->object()->add<pt::BackControl>();
    toy.gameresult = result;
}

}  // namespace

pt::Object* buildToyPage(pt::Scene& scene, pt::Object* shop, pt::Object* shell, pt::Object* sound) {
    pt::Object* page = placed(shop, "Toy", {0, 0}, kScreen, false);
    // Toy must exist before any builder runs, since they fill its fields and their handlers point
    // at it.
    auto* toy = page->add<Toy>();
    toy->UI = shell;
    toy->SEplay = sound;
    // The page covers the shop: taps beside the sheet go nowhere.
    picture(scene, placed(page, "Backdrop", {0, 0}, kScreen), "ToyBG")->takesTaps = true;

    buildSheets(scene, page, *toy);
    buildTopRow(scene, page, *toy, sound);

    pt::Button* challenge =
        choice(scene, page, "gamebutton2", -245, toy->ChallT, toy->gamebutton2, sound);
    pt::Button* practice =
        choice(scene, page, "justbutton", 245, toy->InfT, toy->justbutton, sound);
    // The pointer is copied into the handler, because the local variable is gone by the time of a
    // tap.
    practice->bind("Toy.startToy(false)", [toy](pt::Object&) { toy->startToy(false); });

    pt::Button* stop = iconButton(scene, page, "exit", {0, kBottomRow}, 170, "IconClose");
    bindEffect(stop, sound, "click");
    stop->bind("Toy.ToyExit()", [toy](pt::Object&) { toy->ToyExit(); });
    stop->object()->add<pt::BackControl>();  // practice ends as the back key leaves it
    toy->exit = stop->object();

    // Needs the challenge button made above, which gets its opening handlers in this call.
    buildChallengeInfo(scene, page, *toy, challenge, sound);
    buildResult(scene, page, *toy, sound);
    return page;
}
