#pragma once
// The table's capture: a picture of the table with the page's controls hidden
// and the logo shown, kept as "shared img.png" in the cache folder and shown in
// a popup, from which it goes to the system share sheet with a hashtag. A
// second share sends a short promotional text with the store link.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Png.h"
#include "platform/PngWriter.h"
#include "platform/Sequence.h"
#include "platform/ShareSheet.h"
#include "platform/Ui.h"

class CaptureShare : public pt::ComponentOf<CaptureShare> {
public:
    static constexpr const char* kFileName = "shared img.png";

    // The music display's pictures, switched off for the picture (with what is drawn on them).
    pt::Image *Musiccover = nullptr, *MusicPlayer = nullptr;
    // The lower control bar's parts and the coin display, hidden for the picture.
    std::vector<pt::Object*> Downbuttons;
    pt::Object* CoinUI = nullptr;
    pt::Object* Logo = nullptr;  // shown only for the picture
    // The capture control's picture, the volume control's and the capture control's ground.
    pt::Image *Camerabutton = nullptr, *vol = nullptr, *BG = nullptr;
    pt::Animator* shutter = nullptr;  // "shot": the flash
    pt::Image* shottaken = nullptr;   // the popup's picture
    pt::Button* Cam = nullptr;        // the capture control, locked while a capture is under way
    bool camerawork = false;
    std::string filePath;  // the last capture file; empty when it could not be written
    pt::Picture ss;        // the last capture, 24-bit RGB
    pt::Object* popup = nullptr;
    pt::Object* Shell =
        nullptr;  // the title shell: the popup waits while a page is in front of the table
    std::string StoreLink;  // the game's store page, a configured value

    void shareImage();
    void ScreenSetting();
    void workfalse();
    void sharetheimage();
    void sharelink();

    pt::Sequence TakeScreenshotAndShare();
    pt::Sequence Linkshare();

private:
    void hideForPicture();
    void restorePage();
    // Starts replacing the capture file with this picture; the path, or empty
    // when there is no picture or no cache folder.
    std::string startCaptureFile(const pt::Picture& picture);
    void share(pt::ShareRequest request);
    bool pageInFront() const;
    // What the picture left out, to be put back.
    std::vector<pt::Object*> hidden;
    std::vector<pt::Image*> darkened;
    // The capture file is written off the main thread; whatever reads it waits for it.
    std::shared_ptr<pt::PngWriter> writer = std::make_shared<pt::PngWriter>();
};
