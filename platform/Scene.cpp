#include "platform/Scene.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/ads/OfflineAdNetwork.h"

namespace pt {

Scene::Scene()
    : root_(std::make_unique<Object>("")), adverts_(std::make_unique<OfflineAdNetwork>(*this)) {
    root_->activeSelf_ = false;
    root_->joinScene(this);
}

Scene::~Scene() {
    // The tree goes first: its components still talk to the scheduler and the sound engine.
    if (root_) root_->destroyTree();
    retired_.clear();
    root_.reset();
}

void Scene::start() {
    root_->activeSelf_ = true;
    root_->refreshHierarchy(true);
}

// The first in tree order, and no further: a list entry that looks up its page
// by tag must not walk the entries made before it.
Object* Scene::findWithTag(std::string_view tag) {
    auto search = [&](Object& o, auto& self) -> Object* {
        if (o.tag == tag) return &o;
        for (size_t i = 0; i < o.childCount(); ++i)
            if (Object* found = self(*o.child(i), self)) return found;
        return nullptr;
    };
    return search(*root_, search);
}

Object* Scene::object(uint64_t serial) const {
    auto it = objects_.find(serial);
    return it == objects_.end() ? nullptr : it->second;
}

void Scene::post(std::function<void()> fn) {
    std::lock_guard guard(postedLock_);
    posted_.push_back(std::move(fn));
}

// What a call posts while these run waits for the next frame, so a notification
// that posts another never runs the two in one go.
void Scene::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(postedLock_);
        batch.swap(posted_);
    }
    for (auto& fn : batch) fn();
}

void Scene::step(double dt) {
    scheduler_.now_ += dt;
    ++frames_;
    runPosted();
    scheduler_.runDue();
    // The list is made only here, so a frame keeps the one it began with whatever
    // its updates change. A component destroyed by an earlier update in this frame
    // is only retired, so the pointers stay valid; its object says whether it is
    // still in the tree.
    if (listedVersion_ != treeVersion_) listLive();
    for (Component* c : live_)
        if (c->enabled && c->object()->activeInHierarchy()) c->update(float(dt));
    for (Animator* a : animators_)
        if (a->enabled && a->object()->activeInHierarchy()) a->tick(float(dt));
    resources_.pictures().step();
}

void Scene::listLive() {
    live_.clear();
    animators_.clear();
    auto walk = [this](Object& o, auto& self) -> void {
        if (!o.activeInHierarchy()) return;  // nor any of its children
        for (auto& c : o.components()) {
            live_.push_back(c.get());
            if (auto* a = c->as<Animator>()) animators_.push_back(a);
        }
        for (size_t i = 0; i < o.childCount(); ++i) self(*o.child(i), self);
    };
    walk(*root_, walk);
    listedVersion_ = treeVersion_;
}

void Scene::endFrame() {
    scheduler_.runEndOfFrame();
    retired_.clear();
}

void Scene::advance(double seconds, const std::function<void()>& onFrame) {
    long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
        step(kFrameSeconds);
        if (onFrame) onFrame();
        endFrame();
    }
}

void Scene::retire(std::unique_ptr<Object> object) {
    retired_.push_back(std::move(object));
}

}  // namespace pt
