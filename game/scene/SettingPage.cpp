/*
 * Builds the settings page as a hidden tree of objects under the shell's object and wires its
 * controls to Setting, AudioController and BackgroundPlay. buildSettingPage creates the page and
 * its Setting first, then passes them to helpers that each add a section and store the labels they
 * make in Setting's fields. The volume sliders drive the table's existing volume object instead of
 * anything on this page. A late step copies pointers from the purchase page, edit mode, capture
 * popup and advert button, so those must be built before this runs.
 */
#include "scene/SettingPage.h"

#include <string>

#include "guide/BackgroundPlay.h"
#include "guide/Setting.h"
#include "media/camlan.h"
#include "platform/Keys.h"
#include "scene/ShellPage.h"
#include "scene/TablePageParts.h"
#include "shell/GAdMob.h"
#include "shell/TitleManager.h"
#include "shop/BuyPage.h"
#include "table/AudioController.h"
#include "table/EditMode.h"
#include "text/Scripts.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// Over the shell, the table's panels and every page; under the tutorial and the touch block.
constexpr int kPageOrder = 50;
// Positions are centres measured from the window's centre. A caption therefore spans -430 to -140
// and a slider -110 to 370, which leaves 30 between them and keeps both inside the window's half
// width of 480.
constexpr float kCaptionX = -285, kCaptionWidth = 290, kSliderX = 130, kSliderWidth = 480;

// Each language's own name, the same in every language.
struct Choice {
    const char* code;
    const char* name;
};
// A code serves as the button's object name and as the argument of LangSet, so it has to be a
// value Setting understands. The order here is the order of the buttons from left to right.
constexpr Choice kLanguages[] = {{"Kor", "한국어"}, {"Eng", "English"}, {"Jpn", "日本語"}};

// Makes the left-aligned bold caption of a settings row and returns it, so that the caller can
// keep it in the Setting field that owns that text.
pt::Label* rowCaption(pt::Object* window, const std::string& name, float y, const char* text) {
    pt::Label* label =
        caption(placed(window, name, {kCaptionX, y}, {kCaptionWidth, 100}), text, 42);
    label->bold = true;
    label->align = pt::Align::Left;
    return label;
}

// The master and effect sliders; the table's volume object keeps their levels and channels.
void buildVolumes(pt::Scene& scene, pt::Object* window, Setting& page) {
    // The lookup is used without a check, so the table with its volume object has to exist by now.
    auto* controls = scene.find("Main/Volume")->get<AudioController>();
    page.MasterVolText = rowCaption(window, "MasterVolText", 450, Scripts::Kor_MasterVol);
    // The off value becomes the slider's lowest position, with 0 at the top, so dragging it fully
    // left hands ControllMaster exactly kMasterOff.
    controls->MasterS = volumeSlider(scene, window, "MasterS", {kSliderX, 450}, kSliderWidth,
                                     AudioController::kMasterOff);
    // The handler ignores the slider it came from and calls the captured controller, which lives
    // on the table's object. That object has to last as long as this page.
    controls->MasterS->bind("AudioController.ControllMaster(value)",
                            [controls](pt::Object&, float v) { controls->ControllMaster(v); });
    page.SEVolText = rowCaption(window, "SEVolText", 330, Scripts::Kor_SEVol);
    controls->SES =
        volumeSlider(scene, window, "SES", {kSliderX, 330}, kSliderWidth, AudioController::kSEOff);
    controls->SES->bind("AudioController.ControllSE(value)",
                        [controls](pt::Object&, float v) { controls->ControllSE(v); });
}

void buildBackgroundPlay(pt::Scene& scene, pt::Object* window, Setting& page, pt::Object* sound) {
    page.BackPlayText1 = rowCaption(window, "BackPlayText1", 200, Scripts::Kor_BackgroundPlay1);
    // This sentence is longer than a row caption, so the 290 width is widened to 560 and the
    // centre moved to match: it now spans -420 to 140, clear of the switch, which starts at 240.
    page.BackPlayText1->object()->size.x = 560;
    page.BackPlayText1->object()->position.x = -140;
    pt::Object* toggle = placed(window, "BackgroundSwitch", {330, 200}, {180, 100});
    auto* backgroundPlay = toggle->add<BackgroundPlay>();
    // The image gets no sprite in this function. BackgroundPlay receives it together with both
    // candidate pictures, before any tap can reach Toggle.
    backgroundPlay->Switch = toggle->add<pt::Image>();
    backgroundPlay->On = scene.resources().sprite("SwitchOn");
    backgroundPlay->Off = scene.resources().sprite("SwitchOff");
    auto* button = toggle->add<pt::Button>();
    button->bind("BackgroundPlay.Toggle()",
                 [backgroundPlay](pt::Object&) { backgroundPlay->Toggle(); });
    bindEffect(button, sound, "click");
    page.BackPlayText2 = caption(placed(window, "BackPlayText2", {0, 100}, {820, 90}),
                                 Scripts::Kor_BackgroundPlay2, 32, kSubInk);
    page.BackPlayText2->balanced = true;
}

void buildLanguages(pt::Scene& scene, pt::Object* window, Setting& page, pt::Object* sound) {
    pt::Object* row = placed(window, "Languages", {0, -40}, {900, 120});
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        // A copy made on each pass, because the handler below outlives the loop and must keep its
        // own language code.
        const std::string code = kLanguages[i].code;
        // The three buttons land at x -290, 0 and 290. At 270 wide they leave gaps of 20 and reach
        // 425 to either side, inside the row's 450. A fourth would land at 580, outside the row,
        // so another language needs a new layout.
        pt::Button* choice = pillButton(scene, row, code, {-290 + 290 * float(i), 0}, {270, 116},
                                        kLanguages[i].name, 40);
        choice->bind("Setting.LangSet(\"" + code + "\")",
                     [p = &page, code](pt::Object&) { p->LangSet(code); });
        bindEffect(choice, sound, "click");
    }
}

// The data reset asks first: its popup's confirming control is the one that erases.
void buildDataReset(pt::Scene& scene, pt::Object* page, pt::Object* window, Setting& setting,
                    pt::Object* sound) {
    // A child of the page and not of the window, and added after it, so its shade covers the whole
    // window. It starts hidden until the opener below shows it.
    pt::Object* popup = placed(page, "DeletePopup", {0, 0}, kScreen, false);
    popup->add<pt::Popup>();
    // The shade takes the taps, which keeps the settings behind the popup from being pressed while
    // the question is open.
    picture(scene, placed(popup, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* box = placed(popup, "Window", {0, 0}, {840, 760});
    picture(scene, box, "Panel");
    setting.Delete2 = caption(placed(box, "Title", {-20, 270}, {560, 100}), Scripts::Kor_Del1, 54);
    setting.Delete2->bold = true;
    pt::Button* cancel = iconButton(scene, box, "Close", {320, 270}, 110, "IconClose");
    // Cancelling only hides the popup again; it calls nothing on Setting.
    bindSetActive(cancel, popup, false);
    bindEffect(cancel, sound, "click");
    cancel->object()->add<pt::BackControl>();
    setting.Delete3 = caption(placed(box, "Question", {0, 40}, {720, 280}), Scripts::Kor_Del2, 38);
    pt::Button* confirm =
        pillButton(scene, box, "Confirm", {0, -240}, {440, 130}, Scripts::Kor_Del1, 42);
    // pillButton puts its caption on the button's own object, so the label is fetched from there.
    // The popup's title, this button and the opener start with the same text but are three labels,
    // and Setting needs all of them.
    setting.Delete4 = confirm->object()->get<pt::Label>();
    confirm->bind("Setting.DataReset()", [s = &setting](pt::Object&) { s->DataReset(); });

    pt::Button* open =
        pillButton(scene, window, "DataReset", {0, -380}, {400, 120}, Scripts::Kor_Del1, 40);
    setting.Delete1 = open->object()->get<pt::Label>();
    bindSetActive(open, popup, true);
    bindEffect(open, sound, "view");
}

// The captions other pages show, which the page keeps in the language.
void takeOtherCaptions(pt::Scene& scene, Setting& page) {
    // Only pointers are copied, and only once: the labels stay on their own pages, and one
    // replaced after this point would not be followed.
    auto* buy = scene.find("Shop/BuyPage")->get<BuyPage>();
    page.taptext1 = buy->taptext1;
    page.taptext2 = buy->taptext2;
    page.taptext3 = buy->taptext3;
    auto* edit = scene.find("Main/Edit")->get<EditMode>();
    // The edit mode keeps an object here and not a label, and it may be unset; Setting then gets
    // null and has to allow for it.
    page.noitem = edit->noitem ? edit->noitem->get<pt::Label>() : nullptr;
    auto* popup = scene.find("Main/Capture/Popup")->get<camlan>();
    page.shottitle = popup->shottitle;
    page.sharebutton = popup->sharebutton;
    pt::Object* advert = scene.find("UI/ADButton");
    auto* ads = advert->get<GAdMob>();
    // The advert control's image comes from its own object, while GAdMob supplies two entries for
    // each of the three languages.
    page.ADButton = advert->get<pt::Image>();
    page.Adable_Kor = ads->ADable_Kor;
    page.Adable_Eng = ads->ADable_Eng;
    page.Adable_Jpn = ads->ADable_Jpn;
    page.NoAd_Kor = ads->NOAD_Kor;
    page.NoAd_Eng = ads->NOAD_Eng;
    page.NoAd_Jpn = ads->NOAD_Jpn;
}

}  // namespace

// Needs TitleManager on ui and the shell's navigation row already built, because the opener at the
// end is added to that row.
pt::Object* buildSettingPage(pt::Scene& scene, pt::Object* ui) {
    pt::Object* sound = scene.find("Main/SE");
    pt::Object* page = placed(ui, "Setting", {0, 0}, kScreen, false);
    page->add<pt::Canvas>()->order = kPageOrder;
    auto* setting = page->add<Setting>();
    setting->Main = ui;
    setting->Collect = scene.find("Collection");
    setting->Shop = scene.find("Shop");
    setting->Toy = scene.find("Shop/Toy");
    setting->DeveloperPage = kDeveloperPage;

    page->add<pt::Popup>();
    picture(scene, placed(page, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* window = placed(page, "Window", {0, 0}, {960, 1400});
    picture(scene, window, "Panel");
    setting->Title =
        caption(placed(window, "Title", {0, 600}, {620, 100}), Scripts::Kor_Setting, 60);
    setting->Title->bold = true;
    pt::Button* close = iconButton(scene, window, "Close", {385, 600}, 110, "IconClose");
    bindSetActive(close, page, false);
    bindEffect(close, sound, "click");
    close->object()->add<pt::BackControl>();

    buildVolumes(scene, window, *setting);
    buildBackgroundPlay(scene, window, *setting, sound);
    buildLanguages(scene, window, *setting, sound);

    pt::Button* others =
        pillButton(scene, window, "OtherGames", {0, -210}, {480, 150}, Scripts::Kor_other, 36);
    setting->othergames = others->object()->get<pt::Label>();
    others->bind("Setting.OpenURL()", [setting](pt::Object&) { setting->OpenURL(); });
    bindEffect(others, sound, "click");

    // Takes both the page and the window: the opener goes into the window, the popup over the
    // whole page.
    buildDataReset(scene, page, window, *setting, sound);
    setting->WarnText =
        caption(placed(window, "WarnText", {0, -540}, {820, 120}), Scripts::Kor_Warn, 32, kSubInk);
    setting->WarnText->balanced =
        true;  // the Japanese warning would leave "す。" alone on its last line
    takeOtherCaptions(scene, *setting);

    // The shell's control, left of the shop in the row at the top.
    auto* shell = ui->get<TitleManager>();
    // The caption is written straight into the shell's SettingButton field through the reference
    // parameter. At 85 the button ends at 160, and the shop's button at 250 starts at 175, so the
    // two stay 15 apart.
    pt::Button* opener =
        navigationButton(scene, scene.find("UI/Navigation"), "SettingButton", {85, 850},
                         "IconSetting", Scripts::Kor_Setting, shell->SettingButton);
    bindSetActive(opener, page, true);
    bindEffect(opener, sound, "view");
    return page;
}
