#pragma once
// A page's fields are assigned by the scene, and a page built without one of its
// parts leaves that field null: these do nothing then, so a page's code need not
// test each field before it shows, hides or labels it.
#include <string_view>

#include "platform/Object.h"
#include "platform/Ui.h"

namespace pt {

inline void setActive(Object* object, bool on) {
    if (object) object->setActive(on);
}
// The component's own object (a label's, say) on or off.
inline void setActive(const Component* component, bool on) {
    if (component) setActive(component->object(), on);
}
inline void setText(Label* label, std::string_view text) {
    if (label) label->text = text;
}

}  // namespace pt
