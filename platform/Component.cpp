/*
 * Ties a component to its scene, which is looked up through the object, and lets the destructor
 * cancel the component's sequences there.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/Object.h"
#include "platform/Scene.h"

namespace pt {

Component::~Component() {
    // A sequence must never outlive the component it runs on.
    if (Scene* s = scene()) s->scheduler().cancel(this);
}

Scene* Component::scene() const {
    return object_ ? object_->scene() : nullptr;
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is malloc'd, hence the free below, which also accepts null.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace pt
