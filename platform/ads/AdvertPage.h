#pragma once
// The offline network's advert page: a creative of the maker's other games over
// the whole screen with its jingle, a countdown and a close control that works
// at any time. It takes every tap, so nothing behind it is reached.
#include <functional>
#include <string>

#include "platform/Component.h"

namespace pt {

class Label;
class Object;
class Resources;

// One advert: its full-screen art and its jingle, by resource name.
struct AdCreative {
    std::string art, jingle;
};

class AdvertPage : public ComponentOf<AdvertPage> {
public:
    float seconds = 15;                // the countdown
    float endCardSeconds = 1;          // the thank-you moment before the page closes itself
    std::function<void()> onRewarded;  // once, when the countdown completes
    std::function<void()> onClosed;    // once, by the close control or after the end card

    Label* countdown = nullptr;  // whole seconds left
    Object* done = nullptr;      // the check shown once the reward is earned
    Object* progress = nullptr;  // a bar along the bottom that runs out with the countdown

    float remaining() const;
    bool rewarded() const { return rewarded_; }
    void close();
    void update(float dt) override;
    // Puts the countdown, the check and the bar in step with the time shown.
    void refresh();

private:
    double elapsed_ = 0;
    bool rewarded_ = false, closed_ = false;
};

// The page under parent (the network's canvas above everything), playing at once.
AdvertPage& buildAdvertPage(Object& parent, Resources& resources, const AdCreative& creative,
                            float seconds, float endCardSeconds);

}  // namespace pt
