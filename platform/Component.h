#pragma once
// Behaviour attached to an Object. Lifecycle calls come from the tree, at once,
// depth-first in child order: onCreate the first time the object becomes active
// in the hierarchy, onShow at every activation, onHide at every deactivation,
// update each frame while active, onDestroy when the object is destroyed.
#include <memory>
#include <string>

namespace pt {

class Object;
class Scene;

class Component {
public:
    Component() = default;
    // A copy (instantiate) belongs to no object yet and has not been created.
    Component(const Component&) : Component() {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object* object() const { return object_; }
    Scene* scene() const;
    bool created() const { return created_; }

    // A disabled component gets no update and is not drawn or hit-tested.
    bool enabled = true;

    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void update(float /*dt*/) {}
    virtual void onDestroy() {}

    virtual std::unique_ptr<Component> clone() const = 0;
    // The class's own name without namespace, for dumps ("Image", "EditMode").
    std::string typeName() const;

private:
    friend class Object;
    friend Object* instantiate(const Object& original, Object* parent);
    Object* object_ = nullptr;
    bool created_ = false;
};

// Base for concrete components: gives them copying for instantiate().
// Object references held in fields are copied as they are (not remapped into
// the copy), so templates find their own parts by name.
template <class T>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace pt
