/*
 * Runs a full-screen advert: a countdown, a reward, an end card, then the close. buildAdvertPage
 * assembles the page while it is inactive, points the AdvertPage component at its countdown, done
 * mark and bar, and activates it last. update then sums frame time, calls onRewarded when the
 * countdown ends and close() after the end card. The close button reaches the same close(), which
 * calls onClosed but does not remove the page itself. The builder leaves both hooks for its caller
 * to set on the returned view.
 */
#include "platform/ads/AdvertPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Keys.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"

namespace pt {

namespace {
const Vec2 kScreen{1080, 1920};
// Frame times summed up drift a little; the countdown is on whole frames.
constexpr double kSlack = 1e-4;
constexpr float kChipY = 850;
constexpr float kBarHeight = 20;

Image& picture(Object& o, Resources& resources, const char* name) {
    auto* image = o.add<Image>();
    image->sprite = resources.sprite(name);
    return *image;
}
}  // namespace

float AdvertPage::remaining() const {
    // Taking off the slack keeps the rounded-up number right: after 0.99998 of 5 seconds, 4.00002
    // would show 5, while 3.99992 shows 4.
    return float(std::max(0.0, seconds - elapsed_ - kSlack));
}

void AdvertPage::close() {
    if (closed_) return;
    // Set before the callback, so that a close() made from inside it returns at once and onClosed
    // runs only once.
    closed_ = true;
    if (onClosed) onClosed();
}

void AdvertPage::update(float dt) {
    if (closed_) return;
    elapsed_ += dt;
    if (!rewarded_ && elapsed_ + kSlack >= seconds) {
        rewarded_ = true;
        refresh();
        if (onRewarded) onRewarded();
        // Closing is left to a later update, so even a very long frame or a zero end card grants
        // the reward first.
        return;
    }
    refresh();
    if (rewarded_ && elapsed_ + kSlack >= seconds + endCardSeconds) close();
}

void AdvertPage::refresh() {
    if (countdown) countdown->text = rewarded_ ? "" : std::to_string(int(std::ceil(remaining())));
    if (done) done->setActive(rewarded_);
    if (progress) {
        // Halfway through, a bar about 540 wide is centred near -270, so its left edge stays at
        // -540. A countdown of zero seconds skips the division.
        float width = seconds > 0 ? kScreen.x * remaining() / seconds : 0;
        progress->size.x = width;
        progress->position.x = (width - kScreen.x) / 2;  // runs out towards the left edge
    }
}

AdvertPage& buildAdvertPage(Object& parent, Resources& resources, const AdCreative& creative,
                            float seconds, float endCardSeconds) {
    Object& page = *parent.addChild("AdvertPage", false);
    page.size = kScreen;
    picture(page, resources, creative.art.c_str()).takesTaps = true;
    auto* jingle = page.add<AudioChannel>();
    jingle->setOutput(kNoGroup);  // the game mutes its master level while an advert plays
    jingle->setClip(resources.clip(creative.jingle));
    jingle->setLoop(true);
    jingle->play();

    Object& tag = *page.addChild("Tag");
    tag.position = {-420, kChipY};
    tag.size = {200, 88};
    picture(tag, resources, "AdTag");

    Object& timer = *page.addChild("Timer");
    timer.position = {290, kChipY};
    timer.size = {136, 136};
    picture(timer, resources, "AdRing");
    Object& secondsText = *timer.addChild("Seconds");
    secondsText.size = {136, 136};
    auto* label = secondsText.add<Label>();
    label->fontSize = 48;
    label->bold = true;
    label->color = {1, 1, 1, 1};
    Object& done = *timer.addChild("Done", false);
    done.size = {136, 136};
    picture(done, resources, "AdCheck");

    auto* view = page.add<AdvertPage>();
    view->seconds = seconds;
    view->endCardSeconds = endCardSeconds;
    view->countdown = label;
    view->done = &done;

    Object& closer = *page.addChild("Close");
    closer.position = {430, kChipY};
    closer.size = {136, 136};
    picture(closer, resources, "AdClose");
    closer.add<Button>()->bind("AdvertPage.close()", [view](Object&) { view->close(); });
    closer.add<BackControl>();  // closed early: no reward

    Object& track = *page.addChild("Track");
    // Sits on the bottom edge of the screen: (20 - 1920) / 2 = -950, so the bar spans -960 to
    // -940.
    track.position = {0, (kBarHeight - kScreen.y) / 2};
    track.size = {kScreen.x, kBarHeight};
    picture(track, resources, "AdBar").color = {1, 1, 1, 0.3f};
    Object& bar = *track.addChild("Progress");
    bar.size = {kScreen.x, kBarHeight};
    picture(bar, resources, "AdBar").color = {1, 0.84f, 0.36f, 1};
    view->progress = &bar;

    // Fills in the first number and the full bar, which would otherwise wait for the first update.
    view->refresh();
    page.setActive(true);
    return *view;
}

}  // namespace pt
