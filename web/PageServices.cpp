/*
 * Connects the game's App to the browser through small JavaScript calls. Opening an address and
 * copying text are finished with one call, but a share or an audio save is answered later: its
 * request is kept under a fresh number, the page gets that number, and one of the exported
 * functions at the end takes the request back out and posts its callback to the scene.
 * Installation has to come first, because it sets the scene those answers are posted to.
 */
#include "web/PageServices.h"

#include <emscripten.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ShareSheet.h"
#include "platform/Storage.h"

namespace web {

namespace {

EM_JS(void, jsOpenAddress, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener"); });
// The empty catch keeps a refused clipboard write from surfacing as an unhandled rejection.
EM_JS(void, jsCopyText, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
});
EM_JS(void, jsSyncSaves, (), { Module.plumtikPage.syncSaves(); });
EM_JS(void, jsShare,
      (int id, const char* file, const char* subject, const char* text, const char* link), {
          Module.plumtikPage.share(id, UTF8ToString(file), UTF8ToString(subject),
                                   UTF8ToString(text), UTF8ToString(link));
      });
EM_JS(void, jsSaveAudio, (int id, double minutes, const char* record),
      { Module.plumtikPage.saveAudio(id, minutes, UTF8ToString(record)); });

// Not owned. Entries reach the maps below only through services installed together with this
// pointer, so an answer that finds its entry also finds the scene set.
pt::Scene* scene = nullptr;

// Requests in the page's hands, by the number it answers with.
std::map<int, pt::ShareRequest> shares;
std::map<int, pt::App::SavedCall> audioSaves;
// Shared by both maps, so a number is never in both: if a share takes 1 and an audio save 2, an
// audio answer for 1 finds nothing.
int nextId = 1;

class PageShareSheet : public pt::ShareSheet {
public:
    void open(pt::ShareRequest request) override {
        const int id = nextId++;
        // Stored before the page is called, so the entry already exists when an answer comes. The
        // strings are read from the kept copy because the argument has been moved from.
        pt::ShareRequest& kept = shares[id] = std::move(request);
        jsShare(id, kept.file.c_str(), kept.subject.c_str(), kept.text.c_str(), kept.link.c_str());
    }
};

}  // namespace

void installPageServices(pt::Scene& s) {
    scene = &s;
    pt::App& app = s.app();
    app.setUrlOpener([](const std::string& address) {
        jsOpenAddress(address.c_str());
        return true;
    });
    app.setClipboardWriter([](const std::string& text) {
        jsCopyText(text.c_str());
        return true;
    });
    app.setShareSheet(std::make_unique<PageShareSheet>());
    // The table as the game holds it now, in the save file's form.
    app.setSoundscapeSaver([](double minutes, std::string record, pt::App::SavedCall done) {
        const int id = nextId++;
        audioSaves[id] = std::move(done);
        jsSaveAudio(id, minutes, record.c_str());
    });
    // A save is only durable once IndexedDB has it: synced at once, each time.
    pt::watchReplacements([](const std::string&, const std::string&, pt::ReplaceStage stage) {
        // Other stages are ignored, as the new file is in place only at this one.
        if (stage == pt::ReplaceStage::Replaced) jsSyncSaves();
    });
}

}  // namespace web

// The page's answers, on the main thread between frames.
extern "C" {

EMSCRIPTEN_KEEPALIVE void plumtik_share_ended(int id, const char* result, const char* target) {
    auto it = web::shares.find(id);
    // An unknown number, or a second answer to the same request, is dropped here.
    if (it == web::shares.end()) return;
    pt::ShareRequest request = std::move(it->second);
    web::shares.erase(it);
    // The result and target are copied into strings, so the posted work doesn't depend on the
    // page's pointers after this call returns.
    web::scene->post(
        [request = std::move(request), result = std::string(result), target = std::string(target)] {
            if (request.onResult) request.onResult(result, target);
        });
}

EMSCRIPTEN_KEEPALIVE void plumtik_audio_saved(int id, const char* name) {
    auto it = web::audioSaves.find(id);
    if (it == web::audioSaves.end()) return;
    // Moved out before the erase, which would destroy the callback along with its entry.
    pt::App::SavedCall done = std::move(it->second);
    web::audioSaves.erase(it);
    web::scene->post([done = std::move(done), name = std::string(name)] {
        if (done) done(name);
    });
}
}
