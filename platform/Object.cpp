/*
 * Keeps a tree of objects in step with its scene and runs component handlers as parts of it become
 * active or inactive. Ownership runs downwards through the child and component lists, while parent
 * and scene are plain back pointers. addChild, and instantiate when given a parent, end in adopt,
 * which links the child, registers it with the scene and then activates it. Handlers run inside
 * these calls and may change the tree. destroy hides the subtree, tells its components, unlinks it
 * and leaves its memory to the scene.
 */
#include "platform/Object.h"

#include <algorithm>
#include <atomic>

#include "platform/Scene.h"

namespace pt {

namespace {
uint64_t nextSerial() {
    // Counting starts at 1, and being atomic it gives objects made on different threads different
    // numbers.
    static std::atomic<uint64_t> last{0};
    return ++last;
}
}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)), serial_(nextSerial()) {}

Object::~Object() {
    // Children first, then own components, so nothing outlives what it points into.
    children_.clear();
    components_.clear();
}

Object* Object::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::child(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Object* Object::find(std::string_view path) {
    Object* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/Panel//Scroll" finds what "Panel/Scroll" does, and an
        // empty path gives this object.
        if (!part.empty()) at = at->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::string Object::path() const {
    if (!parent_) return {};
    std::string above = parent_->path();
    return above.empty() ? name : above + "/" + name;
}

size_t Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

Object* Object::addChild(std::string childName, bool active) {
    auto made = std::make_unique<Object>(std::move(childName));
    made->activeSelf_ = active;
    return adopt(std::move(made));
}

Object* Object::adopt(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Joining comes before the refresh, so that handlers run by it already find the scene set and
    // the object registered.
    raw->joinScene(scene_);
    raw->refreshHierarchy(activeInHierarchy_);
    return raw;
}

void Object::joinScene(Scene* scene) {
    scene_ = scene;
    if (scene) scene->objects_[serial_] = this;
    for (auto& c : children_) c->joinScene(scene);
}

Component* Object::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && scene_) scene_->treeChanged();
    if (activeInHierarchy_) {
        if (!raw->created_) {
            // Set before the call: an onCreate that switches the object off and on again must not
            // be entered a second time.
            raw->created_ = true;
            raw->onCreate();
        }
        raw->onShow();
    }
    return raw;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object with neither parent nor scene counts as under an active parent; one without a
    // parent that still names a scene, as after destroy, counts as under an inactive one.
    refreshHierarchy(parent_ ? parent_->activeInHierarchy_ : (scene_ ? false : true));
}

// Brings activeInHierarchy in line with the parent, running onCreate/onShow or
// onHide at once, depth-first in child order. Handlers may add or remove
// children, so the loops index rather than iterate.
void Object::refreshHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (scene_) scene_->treeChanged();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            if (!c->created_) {
                c->created_ = true;
                c->onCreate();
            }
            // onCreate may have switched the object off again.
            if (activeInHierarchy_) c->onShow();
        } else {
            c->onHide();
        }
        // A handler that flipped the object has already run a nested refresh over the subtree, so
        // this pass is out of date. With three components, if the second switches the object off
        // in onShow, the nested pass sends onHide to all three and the third is not shown.
        if (activeInHierarchy_ != now) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->refreshHierarchy(activeInHierarchy_);
        if (activeInHierarchy_ != now) return;
    }
}

std::unique_ptr<Object> Object::detach() {
    if (!parent_) return nullptr;
    // From the end: a list emptied from its last entry to its first takes each at once.
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                           [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    // A reverse iterator's base lies one past its element, so the next one's base is the element
    // itself: for the last of three, index 2.
    siblings.erase(std::next(it).base());
    parent_ = nullptr;
    return self;
}

void Object::destroyTree() {
    // Marked before any onDestroy runs, so a handler that calls destroy on this object again
    // returns at once.
    destroyed_ = true;
    if (scene_) scene_->objects_.erase(serial_);
    for (auto& c : components_) {
        if (Scene* s = scene_) s->scheduler().cancel(c.get());
        c->onDestroy();
    }
    for (auto& c : children_) c->destroyTree();
}

Object* instantiate(const Object& original, Object* parent) {
    auto copyOf = [](const Object& from, auto& self) -> std::unique_ptr<Object> {
        auto to = std::make_unique<Object>(from.name);
        to->tag = from.tag;
        to->position = from.position;
        to->size = from.size;
        to->scale = from.scale;
        to->rotationY = from.rotationY;
        to->activeSelf_ = from.activeSelf_;
        for (auto& c : from.components_) {
            auto copy = c->clone();
            copy->object_ = to.get();
            to->components_.push_back(std::move(copy));
        }
        for (auto& c : from.children_) {
            auto child = self(*c, self);
            child->parent_ = to.get();
            to->children_.push_back(std::move(child));
        }
        return to;
    };
    auto copy = copyOf(original, copyOf);
    // Until here the copy has no scene and is inactive, so none of its handlers has run. Without a
    // parent it stays so, and the caller owns the pointer.
    return parent ? parent->adopt(std::move(copy)) : copy.release();
}

void destroy(Object* object) {
    if (!object || object->destroyed_) return;
    if (object->activeInHierarchy_) {
        // The whole subtree gets onHide while still linked to its parent, before the first
        // onDestroy.
        object->activeSelf_ = false;
        object->refreshHierarchy(false);
    }
    object->destroyTree();
    Scene* scene = object->scene_;
    std::unique_ptr<Object> owned = object->detach();
    if (!owned) return;  // the root is never destroyed this way
    // Outside a scene the subtree is freed as this function returns, so the caller's pointer is
    // dead by then.
    if (scene) scene->retire(std::move(owned));
}

}  // namespace pt
