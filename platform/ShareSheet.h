#pragma once
// The system's share sheet: the game hands it one request and hears back, once,
// how it ended and which target the player chose.
#include <functional>
#include <string>

namespace pt {

// What a sheet drawn by the game says, in the player's language (a system's
// sheet speaks the system's).
struct ShareWords {
    std::string title = "Share", save = "Save", copy = "Copy", view = "View",
                openLink = "Open link", cancel = "Cancel";
    std::string saved = "Saved to Pictures", notSaved = "Could not save the picture",
                copied = "Copied", notCopied = "Could not copy", notOpened = "Could not open it";
};

struct ShareRequest {
    std::string file;  // a picture to attach; empty: none
    std::string subject, text, link;
    // Called once: the result's name and the chosen target's name.
    std::function<void(const std::string& result, const std::string& target)> onResult;
    ShareWords words;
};

// Result names every sheet reports.
inline constexpr const char* kShareDone = "Shared";
inline constexpr const char* kShareCancelled = "Cancelled";
inline constexpr const char* kShareFailed = "Failed";

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shows the sheet for this request. A request that comes while the sheet is
    // up replaces the one shown, which is reported cancelled.
    virtual void open(ShareRequest request) = 0;
};

}  // namespace pt
