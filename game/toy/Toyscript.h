#pragma once
// On each sheet: its leaving animation turns the sheet's bubbles popped, so a
// sheet never leaves with a bubble that still looks whole.
#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"

class Toyscript : public pt::ComponentOf<Toyscript> {
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

public:
    SpriteRef Toy1_pop, Toy2_pop, Toy3_pop, Toy4_pop, Toy5_pop;

    // Gives the first bubbles of this sheet toy a's pop picture (as many as toy
    // a's leaving animation turns); any other a does nothing.
    void ToyChange(int a);
};
