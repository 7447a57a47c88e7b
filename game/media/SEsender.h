#pragma once
// Lets a control or an animation event of the layout play a named effect
// without any code of its own.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class SEsender : public pt::ComponentOf<SEsender> {
public:
    pt::Object* SE = nullptr;  // carries the soundeffect player

    void send(const std::string& type);
};
