#pragma once
// The desktop's share sheet: a panel that slides up over the game, shows what
// is shared and offers the targets a desktop has: save the picture into the
// pictures folder under a new name, copy the text and the link, open the
// picture in the desktop's viewer or the link in the browser, or cancel.
// The panel is part of the scene ("ShareSheet" under the root, drawn above
// every page), so a headless script taps it like any other control.
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/ShareSheet.h"
#include "platform/Ui.h"

namespace pt {

class DesktopShareSheet : public ShareSheet {
public:
    // Target names, as the result callback reports them.
    static constexpr const char* kPictures = "Pictures";
    static constexpr const char* kClipboard = "Clipboard";
    static constexpr const char* kViewer = "Viewer";
    static constexpr const char* kBrowser = "Browser";
    static constexpr const char* kNone = "none";

    // pictureStem names saved pictures ("Plumtik Table 2024-05-01 12.30.05.png").
    DesktopShareSheet(Scene& scene, std::string picturesFolder, std::string pictureStem);

    void open(ShareRequest request) override;

    // The panel's operations, bound to its controls.
    void save();
    void copy();
    void view();
    void browse();
    void cancel();

private:
    void build();
    void showRequest();
    void finish(const char* result, const char* target);
    void say(const std::string& words);
    void opened(bool done, const char* target);
    Object* target(const char* name) const;

    Scene& scene_;
    std::string picturesFolder_, pictureStem_;
    ShareRequest request_;
    bool showing_ = false;
    Object* panel_ = nullptr;
    Image* preview_ = nullptr;
    Label *title_ = nullptr, *cancel_ = nullptr, *message_ = nullptr, *link_ = nullptr;
    Object* targets_ = nullptr;
    Object* note_ = nullptr;  // "ShareNote": a word on what was done
    Label* noteWords_ = nullptr;
};

}  // namespace pt
