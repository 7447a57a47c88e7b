// The table's capture: the capture control, the logo that only the picture
// shows, the shutter flash and the popup with the picture, its title, the
// picture share, the link share and the close control.
#include <memory>
#include <string>
#include <vector>

#include "media/CaptureShare.h"
#include "media/SEsender.h"
#include "media/camlan.h"
#include "platform/Animator.h"
#include "platform/Keys.h"
#include "scene/TablePage.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "table/EditMode.h"
#include "table/MainManager.h"
#include "text/Scripts.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// The popup comes over the shell's interface (-10) and the table's panels (-5);
// the flash over everything of the game.
constexpr int kPopupOrder = -4, kFlashOrder = -3;
constexpr const char* kStoreLink =
    "https://play.google.com/store/apps/details?id=com.plumtik.table";

// A quick white flash that fades; the shutter's click rings with it.
States flashStates() {
    pt::AnimState shot;
    shot.name = "shot";
    shot.length = 0.5f;
    // Ends at alpha 0, the value the flash picture is also built with, so the screen is clear
    // again after the 0.5 s.
    shot.tweens = {tween("", pt::Property::Alpha, 0, 0.5f, one(0.9f), one(0), pt::Ease::Out)};
    // At time 0, so the sound starts together with the flash. The sender is looked up on the
    // animated object itself, which is why buildTableCapture puts an SEsender on the shutter.
    shot.events = {{0, {"SEsender.send(\"shot\")", [](pt::Object& self) {
                            if (auto* sender = self.get<SEsender>()) sender->send("shot");
                        }}}};
    return states({shot});
}

// The popup settles in with a little bounce as the shade comes up.
States popupStates() {
    pt::AnimState open;
    open.name = "open";
    open.length = 0.3f;
    // The first argument of each tween is the name of a child, so "Dim" and "Window" must match
    // the names buildPopup gives them. The two window tweens take 0.18 s and 0.12 s and fill the
    // 0.3 s length.
    open.tweens = {
        tween("Dim", pt::Property::Alpha, 0, 0.2f, one(0), one(1), pt::Ease::Out),
        tween("Window", pt::Property::Scale, 0, 0.18f, xy(0.86f, 0.86f), xy(1.03f, 1.03f),
              pt::Ease::Out),
        tween("Window", pt::Property::Scale, 0.18f, 0.12f, xy(1.03f, 1.03f), xy(1, 1)),
    };
    return states({open});
}

// Builds the round camera button from a background and an icon, and hands both images and the
// button to CaptureShare. The button is returned so the caller can add its sound and pass its
// object to the edit mode.
pt::Button* buildCaptureControl(pt::Scene& scene, pt::Object* main, CaptureShare& capture) {
    // Over the volume control, at the table's lower right.
    pt::Object* camera = placed(main, "Camera", {440, -735}, {130, 130});
    capture.BG = picture(scene, placed(camera, "BG", {0, 0}, {130, 130}), "ButtonRound");
    capture.Camerabutton = picture(scene, placed(camera, "Icon", {0, 0}, {80, 80}), "IconCamera");
    capture.Camerabutton->preserveAspect = true;
    auto* button = camera->add<pt::Button>();
    button->bind("CaptureShare.shareImage()", [c = &capture](pt::Object&) { c->shareImage(); });
    capture.Cam = button;
    return button;
}

// Creates the popup hidden and gives it to CaptureShare as the object to show. Its place under the
// holder matters: the settings page finds it as "Main/Capture/Popup" to take over the two captions
// that camlan holds.
void buildPopup(pt::Scene& scene, pt::Object* holder, CaptureShare& capture, pt::Object* sound) {
    pt::Object* popup = placed(holder, "Popup", {0, 0}, kScreen, false);
    popup->add<pt::Canvas>()->order = kPopupOrder;
    auto* animator = popup->add<pt::Animator>();
    animator->states = popupStates();
    animator->defaultState = "open";
    auto* labels = popup->add<camlan>();
    labels->SE = sound;
    capture.popup = popup;

    popup->add<pt::Popup>();
    // Takes the taps over the full screen, so the table's controls behind the open popup stay out
    // of reach.
    picture(scene, placed(popup, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* window = placed(popup, "Window", {0, 30}, {900, 1480});
    picture(scene, window, "Panel");

    labels->shottitle =
        caption(placed(window, "Title", {-30, 640}, {620, 100}), Scripts::Kor_shot, 62);
    labels->shottitle->bold = true;
    pt::Button* close = iconButton(scene, window, "Close", {360, 640}, 110, "IconClose");
    // Closing does two things: it hides the popup and tells CaptureShare through workfalse. Any
    // other way of closing the popup would have to do both.
    bindSetActive(close, popup, false);
    close->bind("CaptureShare.workfalse()", [c = &capture](pt::Object&) { c->workfalse(); });
    close->object()->add<pt::BackControl>();
    bindEffect(close, sound, "click");

    pt::Object* frame = placed(window, "Frame", {0, 50}, {560, 960});
    picture(scene, frame, "PhotoFrame");
    // The picture's area has the shape of the screen, 504 by 896 being 9 to 16 like 1080 by 1920,
    // so a full-screen picture fills it exactly. The frame shows 28 at the sides and 32 above and
    // below.
    capture.shottaken = placed(frame, "Shot", {0, 0}, {504, 896})->add<pt::Image>();
    capture.shottaken->preserveAspect = true;

    // Put together by hand because it carries an icon beside its text. The icon spans -168 to -92
    // and the caption -90 to 170, so the two nearly touch but do not overlap.
    pt::Object* share = placed(window, "Share", {-80, -600}, {440, 130});
    picture(scene, share, "ButtonPill");
    picture(scene, placed(share, "Icon", {-130, 4}, {76, 76}), "IconShare")->preserveAspect = true;
    labels->sharebutton =
        caption(placed(share, "Caption", {40, 4}, {260, 90}), Scripts::Kor_share, 46, kPillInk);
    labels->sharebutton->bold = true;
    auto* shareButton = share->add<pt::Button>();
    shareButton->bind("CaptureShare.sharetheimage()",
                      [c = &capture](pt::Object&) { c->sharetheimage(); });
    bindEffect(shareButton, sound, "click");

    pt::Button* link = iconButton(scene, window, "Link", {250, -600}, 130, "IconLink");
    link->bind("CaptureShare.sharelink()", [c = &capture](pt::Object&) { c->sharelink(); });
    bindEffect(link, sound, "click");
}

}  // namespace

namespace table_layout {

// Needs the music display first, since SlotM and MM are read unchecked. The edit mode and the
// volume controls should also exist by now, as they are looked up and skipped without notice when
// absent.
void buildTableCapture(pt::Scene& scene, pt::Object* main, MainManager& table) {
    pt::Object* holder = main->addChild("Capture");
    auto* capture = holder->add<CaptureShare>();
    capture->StoreLink = kStoreLink;
    capture->MusicPlayer = table.SlotM->get<pt::Image>();
    capture->Musiccover = table.MM;
    // The table's own lower controls; the volume control's picture goes dark on its own.
    for (const char* name :
         {"EditButton", "MainMusicS", "SleepRemaining", "PauseButton", "PausedNote"})
        if (pt::Object* o = main->child(name)) capture->Downbuttons.push_back(o);
    // Kept apart from Downbuttons: CaptureShare gets the picture itself here, not the object.
    if (pt::Object* volume = main->child("VolumeButton")) capture->vol = volume->get<pt::Image>();

    pt::Button* camera = buildCaptureControl(scene, main, *capture);
    bindEffect(camera, table.SE, "click");
    // The edit mode is optional; when there is one, it gets the camera's object.
    if (auto* edit = table.EditMode ? table.EditMode->get<EditMode>() : nullptr)
        edit->Camera = camera->object();

    // Hangs under the table and not under the holder, and starts hidden; CaptureShare holds it for
    // the moment of the picture.
    pt::Object* logo = placed(main, "Logo", {0, 700}, {720, 336}, false);
    picture(scene, logo, "Logo")->preserveAspect = true;
    capture->Logo = logo;

    // Unlike the popup this object is not created hidden. Its alpha of 0 keeps it out of sight
    // until the "shot" state is played.
    pt::Object* flash = placed(holder, "Shutter", {0, 0}, kScreen);
    flash->add<pt::Canvas>()->order = kFlashOrder;
    picture(scene, flash, "Flash")->color.a = 0;
    // Needed by the event in flashStates; without this sender the flash would run silently.
    flash->add<SEsender>()->SE = table.SE;
    capture->shutter = flash->add<pt::Animator>();
    capture->shutter->states = flashStates();

    buildPopup(scene, holder, *capture, table.SE);
}

}  // namespace table_layout

// Adds the shell's parts to what buildTableCapture collected, so it has to run after that and
// after the shell's interface is built. Without a capture it does nothing. Call it once, since a
// second call would put the same objects into Downbuttons again.
void captureHidesShell(pt::Object* main, pt::Object* ui) {
    auto* capture = main->find("Capture") ? main->find("Capture")->get<CaptureShare>() : nullptr;
    if (!capture) return;
    // The coin display goes into a field of its own, while the other shell parts join the table's
    // controls in Downbuttons.
    capture->CoinUI = ui->child("Coin");
    capture->Shell = ui;
    for (const char* part : {"Navigation", "Charger", "ADButton"})
        if (pt::Object* o = ui->child(part)) capture->Downbuttons.push_back(o);
}
