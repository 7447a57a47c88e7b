#include "platform/Scene.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/ads/OfflineAdNetwork.h"

namespace pt {

Scene::Scene()
    : root_(std::make_unique<Object>("")), adverts_(std::make_unique<OfflineAdNetwork>(*this)) {
    root_->activeSelf_ = false;
    root_->scene_ = this;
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

Object* Scene::findWithTag(std::string_view tag) {
    Object* found = nullptr;
    root_->visit([&](Object& o) {
        if (!found && o.tag == tag) found = &o;
    });
    return found;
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
    std::vector<Component*> active;
    root_->visit([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components()) active.push_back(c.get());
    });
    // A component destroyed by an earlier update in this frame is only retired, so
    // the pointers stay valid; its object says whether it is still in the tree.
    for (Component* c : active)
        if (c->enabled && c->object()->activeInHierarchy()) c->update(float(dt));
    for (Component* c : active)
        if (auto* a = dynamic_cast<Animator*>(c); a && a->enabled && a->object()->activeInHierarchy())
            a->tick(float(dt));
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

void Scene::retire(std::unique_ptr<Object> object) { retired_.push_back(std::move(object)); }

}  // namespace pt
