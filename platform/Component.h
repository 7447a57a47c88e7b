#pragma once
// Behaviour attached to an Object. Lifecycle calls come from the tree, at once,
// depth-first in child order: onCreate the first time the object becomes active
// in the hierarchy, onShow at every activation, onHide at every deactivation,
// update each frame while active, onDestroy when the object is destroyed.
#include <memory>
#include <string>
#include <type_traits>

namespace pt {

class Object;
class Scene;

class Component {
public:
    // A copy (instantiate) belongs to no object yet and has not been created.
    Component(const Component& other) : type_(other.type_) {}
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

    // This component as a T, or nullptr when it is of another class. A comparison
    // of the class's tag: every component class derives from ComponentOf<itself>
    // and from nothing else, so the class is exactly T or it is not one.
    template <class T>
    T* as();

protected:
    explicit Component(const void* type) : type_(type) {}

private:
    friend class Object;
    friend Object* instantiate(const Object& original, Object* parent);
    const void* type_;
    Object* object_ = nullptr;
    bool created_ = false;
};

// Base for concrete components: gives them copying for instantiate().
// Object references held in fields are copied as they are (not remapped into
// the copy), so templates find their own parts by name.
// Base for concrete components: gives them copying for instantiate() and the
// tag that as<T>() and Object::get<T>() compare.
template <class T>
class ComponentOf : public Component {
public:
    ComponentOf() : Component(&kType) {}
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

private:
    friend class Component;
    // Its address is the class's tag: one per class in the program.
    static constexpr char kType = 0;
};

template <class T>
T* Component::as() {
    static_assert(std::is_base_of_v<ComponentOf<T>, T>,
                  "components derive from ComponentOf<themselves>");
    return type_ == &ComponentOf<T>::kType ? static_cast<T*>(this) : nullptr;
}

}  // namespace pt
