/*
 * Shows one share request at a time in a panel built on first use, and reports one result for it.
 * open() stores the request, showRequest() fills the panel from it, and a tap on a control runs
 * save, copy, view, browse or cancel. Each of these ends in finish(), which hides the panel,
 * clears the request and calls its callback. Words on the outcome go through say() to a separate
 * note, because the panel is hidden by then; say() has to come before finish(), which clears the
 * words it shows.
 */
#include "platform/DesktopShareSheet.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/Animator.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/Log.h"
#include "platform/PicturesFolder.h"
#include "platform/Storage.h"

namespace pt {

namespace {

// The system's sheet comes above everything of the game's, its touch block included.
constexpr int kSheetOrder = 100'000;
const Vec2 kScreen{1080, 1920};
const Vec2 kSheetSize{1080, 900};
// Positions count from the screen's centre with y upwards. At -510 the 900 high sheet ends at
// -960, the screen's lower edge; at -1420 its top is at -970, just out of sight.
const Vec2 kSheetAt{0, -510}, kSheetHidden{0, -1420};
// The words sit beside the preview, or across the sheet without one.
const Vec2 kMessageBeside{130, 200}, kMessageAcross{0, 200};
const Vec2 kLinkBeside{130, 30}, kLinkAcross{0, 40};
constexpr float kTargetSpacing = 230;
const Rgba kInk{0.42f, 0.3f, 0.32f, 1};
// Deep plum on the pink pills, rose for the link: both 4.5:1 or more on their ground.
const Rgba kPillInk{0.16f, 0.05f, 0.12f, 1}, kLinkInk{0.62f, 0.3f, 0.44f, 1};

// One row for each target button. The caption is a pointer to a member, so the same row picks its
// words out of whichever request is open.
struct TargetKind {
    const char* name;  // the object's name
    const char* icon;
    std::string ShareWords::*caption;
    const char* call;
    void (DesktopShareSheet::*operation)();
};
// The order matters: showRequest() matches its list of shown targets to these rows by index, so a
// new row needs an entry there too. The buttons stand from left to right in this order.
constexpr TargetKind kTargets[] = {
    {"Save", "IconSave", &ShareWords::save, "ShareSheet.save()", &DesktopShareSheet::save},
    {"Copy", "IconCopy", &ShareWords::copy, "ShareSheet.copy()", &DesktopShareSheet::copy},
    {"View", "IconOpen", &ShareWords::view, "ShareSheet.view()", &DesktopShareSheet::view},
    {"Link", "IconLink", &ShareWords::openLink, "ShareSheet.browse()", &DesktopShareSheet::browse},
};

Object* placed(Object* parent, const char* name, Vec2 position, Vec2 size) {
    Object* o = parent->addChild(name);
    o->position = position;
    o->size = size;
    return o;
}

Image* picture(Scene& scene, Object* o, const char* sprite) {
    auto* image = o->add<Image>();
    image->sprite = scene.resources().sprite(sprite);
    return image;
}

Label* caption(Object* o, std::string text, float size, Rgba color = kInk) {
    auto* label = o->add<Label>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = color;
    return label;
}

// The tweens find their parts by the names "Sheet" and "Dim", which build() gives them; renaming
// one there means renaming it here. An alpha tween keeps its value in the first of the four
// numbers.
std::shared_ptr<const std::vector<AnimState>> slideUp() {
    AnimState open;
    open.name = "open";
    open.length = 0.3f;
    Tween sheet;
    sheet.target = "Sheet";
    sheet.property = Property::Position;
    sheet.duration = 0.3f;
    sheet.from = {kSheetHidden.x, kSheetHidden.y, 0, 0};
    sheet.to = {kSheetAt.x, kSheetAt.y, 0, 0};
    sheet.ease = Ease::Out;
    Tween dim;
    dim.target = "Dim";
    dim.property = Property::Alpha;
    dim.duration = 0.2f;
    dim.from = {0, 0, 0, 0};
    dim.to = {1, 0, 0, 0};
    open.tweens = {sheet, dim};
    return std::make_shared<const std::vector<AnimState>>(std::vector{open});
}

// A note rises, stays a moment and fades, then takes itself away.
std::shared_ptr<const std::vector<AnimState>> noteStates() {
    AnimState note;
    note.name = "note";
    note.length = 2.4f;
    for (const char* part : {"", "Words"}) {
        Tween in;
        in.target = part;
        in.property = Property::Alpha;
        in.duration = 0.2f;
        in.from = {0, 0, 0, 0};
        in.to = {1, 0, 0, 0};
        // The fade out starts as a copy of the fade in, so swapping its ends turns 0 to 1 into 1
        // to 0. It runs from 2.0 to 2.4 s, and the event at 2.4 s then switches the note off.
        Tween out = in;
        out.start = 2.0f;
        out.duration = 0.4f;
        std::swap(out.from, out.to);
        note.tweens.push_back(in);
        note.tweens.push_back(out);
    }
    note.events = {
        {note.length, {"ShareNote.SetActive(false)", [](Object& self) { self.setActive(false); }}}};
    return std::make_shared<const std::vector<AnimState>>(std::vector{note});
}

// "2024-05-01 12.30.05": sorts by time and holds no separator a folder would mind.
std::string timestamp(int64_t ticks) {
    LocalTime t = localFromTicks(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(Scene& scene, std::string picturesFolder,
                                     std::string pictureStem)
    : scene_(scene),
      picturesFolder_(std::move(picturesFolder)),
      pictureStem_(std::move(pictureStem)) {}

void DesktopShareSheet::build() {
    panel_ = scene_.root().addChild("ShareSheet", false);
    panel_->size = kScreen;
    panel_->add<Canvas>()->order = kSheetOrder;
    panel_->add<Popup>();
    auto* animator = panel_->add<Animator>();
    animator->states = slideUp();
    animator->defaultState = "open";

    // A tap beside the sheet cancels, as on a phone.
    Object* dim = placed(panel_, "Dim", {0, 0}, kScreen);
    picture(scene_, dim, "Dim")->takesTaps = true;
    dim->add<Button>()->bind("ShareSheet.cancel()", [this](Object&) { cancel(); });

    Object* sheet = placed(panel_, "Sheet", kSheetAt, kSheetSize);
    // The sheet takes taps itself, so that one on its bare ground does not reach the dim behind it
    // and cancel.
    picture(scene_, sheet, "SheetPanel")->takesTaps = true;
    // The texts start empty here and below, since the words arrive with each request and
    // showRequest() sets them anew.
    title_ = caption(placed(sheet, "Title", {0, 350}, {800, 70}), "", 46);
    title_->bold = true;

    Object* frame = placed(sheet, "Preview", {-330, 130}, {220, 376});
    picture(scene_, frame, "PhotoFrame");
    // Smaller than its frame, which leaves a border of 12 at the sides and 14 above and below.
    preview_ = placed(frame, "Picture", {0, 0}, {196, 348})->add<Image>();
    preview_->preserveAspect = true;

    message_ = caption(placed(sheet, "Message", kMessageBeside, {620, 230}), "", 36);
    message_->lineSpacing = 1.15f;
    link_ = caption(placed(sheet, "Link", kLinkBeside, {620, 90}), "", 28, kLinkInk);

    targets_ = placed(sheet, "Targets", {0, -150}, {1000, 220});
    for (const TargetKind& kind : kTargets) {
        // The buttons are stacked at the centre for now; showRequest() spreads out the ones in
        // use.
        Object* o = placed(targets_, kind.name, {0, 0}, {150, 150});
        picture(scene_, o, "ButtonRound");
        picture(scene_, placed(o, "Icon", {0, 0}, {96, 96}), kind.icon)->preserveAspect = true;
        caption(placed(o, "Caption", {0, -112}, {240, 56}), "", 32);
        // The operation is copied into the callback, which calls it on this sheet through the
        // member pointer.
        o->add<Button>()->bind(kind.call, [this, op = kind.operation](Object&) { (this->*op)(); });
    }

    Object* close = placed(sheet, "Cancel", {0, -350}, {440, 110});
    picture(scene_, close, "ButtonPill");
    cancel_ = caption(close, "", 40, kPillInk);
    cancel_->bold = true;
    close->add<Button>()->bind("ShareSheet.cancel()", [this](Object&) { cancel(); });
    close->add<BackControl>();
}

// What a desktop says after a target did its job, since the sheet itself is gone then.
void DesktopShareSheet::say(const std::string& words) {
    // Built at the first message and kept for later ones. It hangs under the root with a canvas of
    // its own, so hiding the panel does not hide it.
    if (!note_) {
        note_ = scene_.root().addChild("ShareNote", false);
        note_->position = {0, -820};
        note_->size = {640, 120};
        note_->add<Canvas>()->order = kSheetOrder;
        note_->add<LeftOutOfCaptures>();  // it stays 2.4 s: a capture meanwhile must not hold it
        picture(scene_, note_, "ButtonPill");
        auto* animator = note_->add<Animator>();
        animator->states = noteStates();
        animator->defaultState = "note";
        noteWords_ = caption(placed(note_, "Words", {0, 4}, {580, 90}), "", 36, kPillInk);
        noteWords_->bold = true;
    }
    noteWords_->text = words;
    // Switched off and on again so that a second message within the 2.4 s starts the animation
    // over instead of inheriting the rest of the first one's time.
    note_->setActive(false);
    note_->setActive(true);
}

// Looks a button up by its name in kTargets; callers use the result without a null check, so
// build() must have run and the names must match.
Object* DesktopShareSheet::target(const char* name) const {
    return targets_->child(name);
}

// What this request can go to: a picture to save and view, a text to copy, a link to open.
void DesktopShareSheet::showRequest() {
    std::optional<Picture> attached;
    // A picture that cannot be decoded does not end the request: its text and link can still be
    // shared, while the frame and the Save and View buttons stay hidden.
    if (!request_.file.empty()) attached = decodePng(request_.file);
    if (!request_.file.empty() && !attached)
        log("the picture to share is missing: " + request_.file);
    if (attached) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "share preview";
        sprite->picture = std::move(*attached);
        preview_->sprite = sprite;
    }
    // The frame is the parent of the preview's object, so hiding it takes the border away along
    // with the picture.
    Object* frame = preview_->object()->parent();
    frame->setActive(bool(attached));

    const ShareWords& said = request_.words;
    title_->text = said.title;
    cancel_->text = said.cancel;
    for (const TargetKind& kind : kTargets)
        if (auto* words = target(kind.name)->child("Caption")->get<Label>())
            words->text = said.*kind.caption;

    // The words get 620 beside the preview and 900 when they have the sheet's width to themselves.
    const float width = attached ? 620 : 900;
    message_->text = request_.text;
    link_->text = request_.link;
    for (Label* words : {message_, link_}) {
        words->align = attached ? Align::Left : Align::Center;
        words->object()->size.x = width;
    }
    message_->object()->position = attached ? kMessageBeside : kMessageAcross;
    link_->object()->position = attached ? kLinkBeside : kLinkAcross;

    const bool words = !request_.text.empty() || !request_.link.empty();
    // In the order of kTargets: Save and View need a picture, Copy needs a text or a link, and
    // Link needs a link.
    const bool shown[] = {bool(attached), words, bool(attached), !request_.link.empty()};
    std::vector<Object*> active;
    for (size_t i = 0; i < std::size(kTargets); ++i) {
        Object* o = target(kTargets[i].name);
        o->setActive(shown[i]);
        if (shown[i]) active.push_back(o);
    }
    // Centres the row on 0: four buttons stand at -345, -115, 115 and 345, two at -115 and 115.
    // With none active the loop does not run, so the unsigned size - 1 is not reached.
    for (size_t i = 0; i < active.size(); ++i)
        active[i]->position = {(float(i) - float(active.size() - 1) / 2) * kTargetSpacing, 0};
}

void DesktopShareSheet::open(ShareRequest request) {
    // A request still showing is answered as cancelled before the new one replaces it, so its
    // callback is not lost.
    if (showing_) finish(kShareCancelled, kNone);
    if (!panel_) build();
    request_ = std::move(request);
    showing_ = true;
    // Filled before the panel is activated, so it does not appear with the last request's
    // contents.
    showRequest();
    panel_->setActive(true);
}

void DesktopShareSheet::finish(const char* result, const char* target) {
    showing_ = false;
    panel_->setActive(false);
    preview_->sprite.reset();
    // The callback is moved out before the request is cleared and called last, when the sheet is
    // already closed, so it may call open() for another request without that one being wiped here.
    auto onResult = std::move(request_.onResult);
    request_ = {};
    if (onResult) onResult(result, target);
}

void DesktopShareSheet::save() {
    // The file is read again and its bytes are saved as they are, not encoded anew from the
    // preview. It may have gone since the sheet opened, which counts as a failure.
    std::optional<std::string> bytes = readFile(request_.file);
    if (!bytes) {
        log("the picture to share is missing: " + request_.file);
        say(request_.words.notSaved);
        finish(kShareFailed, kPictures);
        return;
    }
    std::string extension = std::filesystem::path(request_.file).extension().string();
    // Drops the leading dot, so ".png" is passed on as "png".
    if (!extension.empty()) extension.erase(0, 1);
    // An account that never had a pictures folder gets it, as a desktop's own tools make it.
    std::error_code ec;
    // The error code is not looked at; whether the save worked is judged by the path that
    // saveNewFile returns, empty for a failure.
    if (!picturesFolder_.empty()) std::filesystem::create_directories(picturesFolder_, ec);
    std::string saved =
        saveNewFile(picturesFolder_, pictureStem_ + " " + timestamp(scene_.clock().nowTicks()),
                    extension, *bytes);
    if (!saved.empty()) log("saved the picture as " + saved);
    say(saved.empty() ? request_.words.notSaved : request_.words.saved);
    finish(saved.empty() ? kShareFailed : kShareDone, kPictures);
}

void DesktopShareSheet::copy() {
    std::string words = request_.text;
    // Text "Hi" and link "L" give two lines, "Hi" and "L"; without a text the link stands alone,
    // with no empty line before it.
    if (!request_.link.empty()) words += (words.empty() ? "" : "\n") + request_.link;
    bool copied = scene_.app().copyText(words);
    // A picture goes on the clipboard too (last, so that it is what a paste gives
    // where the clipboard holds one thing; the words stay in the primary selection).
    if (!request_.file.empty() && pt::fileExists(request_.file))
        copied = scene_.app().copyPicture(request_.file) && copied;
    say(copied ? request_.words.copied : request_.words.notCopied);
    finish(copied ? kShareDone : kShareFailed, kClipboard);
}

// The viewer gets the whole path as one argument, so a relative cache folder
// can never read as an option.
void DesktopShareSheet::view() {
    std::error_code ec;
    std::string path = std::filesystem::absolute(request_.file, ec).string();
    // If the absolute path cannot be formed, nothing is opened and the request ends as failed.
    opened(!ec && scene_.app().openUrl(path), kViewer);
}

void DesktopShareSheet::browse() {
    opened(scene_.app().openUrl(request_.link), kBrowser);
}

// An app that opens says so itself; only a failure needs a word.
void DesktopShareSheet::opened(bool done, const char* target) {
    if (!done) say(request_.words.notOpened);
    finish(done ? kShareDone : kShareFailed, target);
}

void DesktopShareSheet::cancel() {
    // Reached from the Cancel button and from the dim beside the sheet. No note is shown, but the
    // callback still gets its result.
    finish(kShareCancelled, kNone);
}

}  // namespace pt
