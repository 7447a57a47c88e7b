#pragma once
// Named animation states: short timelines of tweens, picture swaps and events.
// Playing a state again restarts it; a speed factor scales time; a disabled
// animator is frozen. A looping state fires its events again in every cycle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace pt {

enum class Property { Position, Scale, Color, Alpha, RotationY };
enum class Ease { Linear, InOut, Out, In };

struct Tween {
    std::string target;  // child path from the animator's object; empty: the object itself
    Property property = Property::Position;
    float start = 0, duration = 0;
    Rgba from, to;  // Position/Scale use r,g as x,y; Alpha and RotationY use r
    Ease ease = Ease::InOut;
};

struct SpriteKey {
    std::string target;
    float time = 0;
    std::string sprite;  // a resource name
};

struct EventKey {
    float time = 0;
    Call call;  // receives the animator's object
};

struct AnimState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Tween> tweens;
    std::vector<SpriteKey> sprites;
    std::vector<EventKey> events;
};

class Animator : public ComponentOf<Animator> {
public:
    std::shared_ptr<const std::vector<AnimState>> states;
    float speed = 1;
    std::string defaultState;  // played at every activation when set

    // Restarts the named state; an unknown name stops playing and logs once.
    void play(const std::string& name);
    const std::string& lastPlayed() const { return lastPlayed_; }
    bool playing() const { return current_ != nullptr; }
    float stateTime() const { return time_; }

    void onShow() override;
    // Driven by the scene after every component's update.
    void tick(float dt);

private:
    void apply(float at);
    void fire(float from, float to);
    const AnimState* current_ = nullptr;
    std::string lastPlayed_;
    float time_ = 0;
};

}  // namespace pt
