#pragma once
// The scene tree: named objects with a tag, an active flag, ordered children,
// a local placement and components found by type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class Scene;

class Object {
public:
    explicit Object(std::string name = {});
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;
    // Layout units, relative to the parent's centre, y up.
    Vec2 position;
    // The object's rectangle in layout units; zero means "take the picture's size".
    Vec2 size;
    Vec2 scale{1, 1};
    // Degrees about the vertical axis; 180 draws the object mirrored.
    float rotationY = 0;

    Object* parent() const { return parent_; }
    Scene* scene() const { return scene_; }

    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const;
    Object* child(std::string_view childName) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    // Slash-separated names below this object ("Panel/Scroll/Content").
    Object* find(std::string_view path);
    // Slash-separated names from the scene root, without the root's own name.
    std::string path() const;
    // Index among the parent's children.
    size_t siblingIndex() const;

    // New child at the end; it joins the scene and is activated if the parent is active.
    Object* addChild(std::string childName, bool active = true);
    Object* adopt(std::unique_ptr<Object> child);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Adds a component; runs its onCreate/onShow at once when the object is active.
    template <class T, class... Args>
    T* add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = c->as<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* attach(std::unique_ptr<Component> component);

    // Calls f on this object and every descendant, depth-first in child order.
    template <class F>
    void visit(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f);
    }

    bool destroyed() const { return destroyed_; }
    // A number no other object of this run is given: a reference kept across
    // frames by it can never match a newer object in the old one's memory.
    uint64_t serial() const { return serial_; }

private:
    friend Object* instantiate(const Object& original, Object* parent);
    friend void destroy(Object* object);
    friend class Scene;

    void joinScene(Scene* scene);
    void refreshHierarchy(bool parentActive);
    std::unique_ptr<Object> detach();
    void destroyTree();

    const uint64_t serial_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Copies a subtree with its components under parent (at the end of its
// children); the copy is activated at once when it lands in an active tree.
Object* instantiate(const Object& original, Object* parent);
// Takes the object out of the tree at once and runs onHide/onDestroy; within a
// scene its memory is freed at the end of the frame, so the caller's stack
// (a button handler of the destroyed object, say) stays valid until then.
void destroy(Object* object);

}  // namespace pt
