#include "media/CaptureShare.h"

#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "text/Language.h"
#include "text/ShareSheetTexts.h"

namespace {

constexpr text::Localized kHashtag{"#플럼틱테이블", "#PlumtikTable", "#プラムティクテーブル"};
constexpr text::Localized kPromotion{
    "플럼틱 테이블: ASMR 피규어 수집\n매일매일 힐링되는 피규어를 모아보세요!\n#플럼틱테이블",
    "Plumtik Table: ASMR Figurines\nCollect figures that heal you every day!\n#PlumtikTable",
    "プラムティクテーブル: "
    "ASMRフィギュア収集\n毎日癒されるフィギュアを集めてみてください！\n#プラムティクテーブル",
};

// Hides what is shown, keeping what it hid so that it comes back as it was.
void hide(pt::Object* o, std::vector<pt::Object*>& hidden) {
    if (!o || !o->activeSelf()) return;
    o->setActive(false);
    hidden.push_back(o);
}

// An image goes dark together with whatever is drawn on it (a button's icon).
void darken(pt::Image* image, std::vector<pt::Image*>& dark) {
    if (!image) return;
    image->object()->visit([&dark](pt::Object& o) {
        auto* drawn = o.get<pt::Image>();
        if (!drawn || !drawn->enabled) return;
        drawn->enabled = false;
        dark.push_back(drawn);
    });
}

// The share texts follow the language the player picked, as the preference keeps it;
// with no preference (a damaged file set aside, the store emptied) the record's, or
// both share controls would do nothing until a language was picked again.
std::optional<text::Lang> shareLanguage() {
    pt::Prefs& prefs = DataManager::prefs();
    return text::languageOf(prefs.has("lang") ? prefs.get("lang")
                                              : DataManager::Instance().gameData().Language);
}

std::shared_ptr<const pt::Sprite> spriteOf(const pt::Picture& rgb) {
    auto sprite = std::make_shared<pt::Sprite>();
    sprite->name = CaptureShare::kFileName;
    pt::Picture& rgba = sprite->picture;
    rgba.width = rgb.width;
    rgba.height = rgb.height;
    rgba.channels = 4;
    rgba.pixels.resize(size_t(rgb.width) * rgb.height * 4);
    for (size_t i = 0, j = 0; i + 2 < rgb.pixels.size(); i += 3, j += 4) {
        rgba.pixels[j] = rgb.pixels[i];
        rgba.pixels[j + 1] = rgb.pixels[i + 1];
        rgba.pixels[j + 2] = rgb.pixels[i + 2];
        rgba.pixels[j + 3] = 255;
    }
    return sprite;
}

// The sheet's own words follow the game's language, as every page does.
pt::ShareWords sheetWords() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    pt::ShareWords words;
    const std::pair<std::string pt::ShareWords::*, const text::Said*> said[] = {
        {&pt::ShareWords::title, &text::kShareTitle},
        {&pt::ShareWords::save, &text::kShareSave},
        {&pt::ShareWords::copy, &text::kShareCopy},
        {&pt::ShareWords::view, &text::kShareView},
        {&pt::ShareWords::openLink, &text::kShareOpenLink},
        {&pt::ShareWords::cancel, &text::kShareCancel},
        {&pt::ShareWords::saved, &text::kShareSaved},
        {&pt::ShareWords::notSaved, &text::kShareNotSaved},
        {&pt::ShareWords::copied, &text::kShareCopied},
        {&pt::ShareWords::notCopied, &text::kShareNotCopied},
        {&pt::ShareWords::notOpened, &text::kShareNotOpened},
    };
    for (const auto& [field, texts] : said)
        if (const char* in = texts->in(lang)) words.*field = in;
    return words;
}

void logResult(const std::string& result, const std::string& target) {
    pt::log("Share result: " + result + ", selected app: " + target);
}

}  // namespace

void CaptureShare::shareImage() {
    if (camerawork) return;
    if (Cam) Cam->interactable = false;
    camerawork = true;
    hideForPicture();
    TakeScreenshotAndShare();
}

void CaptureShare::ScreenSetting() {
    TakeScreenshotAndShare();
}

void CaptureShare::workfalse() {
    if (Cam) Cam->interactable = true;
    camerawork = false;
}

void CaptureShare::hideForPicture() {
    darken(Musiccover, darkened);
    darken(MusicPlayer, darkened);
    for (pt::Object* o : Downbuttons) hide(o, hidden);
    hide(CoinUI, hidden);
    darken(Camerabutton, darkened);
    setActive(Logo, true);
    darken(vol, darkened);
    darken(BG, darkened);
}

// Everything comes back as it was before the picture: a part that was off
// then (the sleep timer's time when it does not run) stays off.
void CaptureShare::restorePage() {
    for (pt::Image* image : darkened) image->enabled = true;
    for (pt::Object* o : hidden) o->setActive(true);
    darkened.clear();
    hidden.clear();
    setActive(Logo, false);
}

std::string CaptureShare::startCaptureFile(const pt::Picture& picture) {
    const std::string& cache = DataManager::folders().cache;
    if (cache.empty()) return {};
    if (picture.pixels.empty()) {
        pt::log("the screen could not be captured");
        return {};
    }
    std::string path = cache + "/" + kFileName;
    writer->start(path, picture);
    return path;
}

pt::Sequence CaptureShare::TakeScreenshotAndShare() {
    // Drawn without the hidden controls first.
    co_await pt::endOfFrame();
    ss = scene()->app().captureScreen();
    if (shutter) shutter->play("shot");
    restorePage();
    filePath = startCaptureFile(ss);
    co_await pt::wait(1);
    // A folder that could not take the file leaves no file to share.
    if (!filePath.empty() && !writer->finish()) filePath.clear();
    // A player who went to the shop or the book meanwhile finds the popup on coming back.
    while (pageInFront()) co_await pt::endOfFrame();
    if (shottaken) shottaken->sprite = spriteOf(ss);
    setActive(popup, true);
}

bool CaptureShare::pageInFront() const {
    auto* shell = Shell ? Shell->get<TitleManager>() : nullptr;
    return shell && shell->pageOpen();
}

void CaptureShare::share(pt::ShareRequest request) {
    request.onResult = logResult;
    request.words = sheetWords();
    scene()->app().share(std::move(request));
}

void CaptureShare::sharetheimage() {
    auto lang = shareLanguage();
    if (!lang) return;
    writer->finish();  // a link share's picture may still be on its way
    share({filePath, "SC", std::string(kHashtag.in(*lang)), "", {}, {}});
}

void CaptureShare::sharelink() {
    Linkshare();
}

pt::Sequence CaptureShare::Linkshare() {
    co_await pt::endOfFrame();
    // Not attached, but the next picture share sends this newer picture.
    startCaptureFile(scene()->app().captureScreen());
    auto lang = shareLanguage();
    if (!lang) co_return;
    share({"", "Link", std::string(kPromotion.in(*lang)), StoreLink, {}, {}});
}
