#pragma once
// One scene: the object tree, its clock and scheduler, and the services that
// components reach through it (resources, sound, random, local clock, app).
//
// A frame: what was posted to the main thread, due sequences, update, animators,
// (the backend draws), end-of-frame waiters, then the objects destroyed in that
// frame are freed.
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/MediaSession.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioEngine.h"

namespace pt {

class Animator;

constexpr double kFrameSeconds = 1.0 / 60.0;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The root starts inactive so that builders can fill fields before any
    // onCreate runs; start() activates it.
    Object& root() { return *root_; }
    void start();

    Scheduler& scheduler() { return scheduler_; }
    double time() const { return scheduler_.now(); }
    uint64_t frameCount() const { return frames_; }

    Resources& resources() { return resources_; }
    AudioEngine& audio() { return audio_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    App& app() { return app_; }
    // The rewarded-advert service; the offline advert network unless one is set.
    AdService& adverts() { return *adverts_; }
    void setAdverts(std::unique_ptr<AdService> service) { adverts_ = std::move(service); }
    // The desktop's media controls; a plain session that tells nobody unless one is set.
    MediaSession& media() { return *media_; }
    void setMedia(std::unique_ptr<MediaSession> session) { media_ = std::move(session); }

    // Runs fn on the main thread between frames (at the start of the next step).
    // Safe from any thread: services deliver their notifications this way.
    void post(std::function<void()> fn);

    Object* findWithTag(std::string_view tag);
    Object* find(std::string_view path) { return root_->find(path); }
    // The object with this serial while it is in the tree, on or off; nullptr for
    // 0, for one destroyed and for one that never joined. Input and the focus
    // ring keep serials across frames and look them up here.
    Object* object(uint64_t serial) const;

    // Game time moves by dt; due sequences, updates, animators.
    void step(double dt);
    // End-of-frame waiters, then frees what was destroyed.
    void endFrame();
    // Exactly the frames of `seconds` at 60 per second (virtual time); onFrame
    // runs between step and endFrame (the headless renderer draws there).
    void advance(double seconds, const std::function<void()>& onFrame = {});

    void retire(std::unique_ptr<Object> object);
    // An object came or went in the running tree, or a component joined one: the
    // list of live components is made again at the next step.
    void treeChanged() { ++treeVersion_; }

    // Every press of the pointer (or a key) counts here, so that a component can
    // tell that the player is back without owning the input (the sleep timer).
    void noteInput() { ++inputs_; }
    uint64_t inputCount() const { return inputs_; }

private:
    friend class Object;  // objects join and leave objects_
    void runPosted();
    std::unique_ptr<Object> root_;
    std::unordered_map<uint64_t, Object*> objects_;  // by serial
    Scheduler scheduler_;
    Resources resources_;
    AudioEngine audio_;
    Random random_;
    Clock clock_;
    App app_;
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;
    std::unique_ptr<AdService> adverts_;
    uint64_t frames_ = 0, inputs_ = 0;
    std::vector<std::unique_ptr<Object>> retired_;
    // The components of the active objects in tree order, and the animators among
    // them: a frame walks these, not the whole tree (most of which is off).
    void listLive();
    std::vector<Component*> live_;
    std::vector<Animator*> animators_;
    uint64_t treeVersion_ = 1, listedVersion_ = 0;
    // Last, so it goes first: a service's thread posts to this scene.
    std::unique_ptr<MediaSession> media_ = std::make_unique<MediaSession>();
};

}  // namespace pt
