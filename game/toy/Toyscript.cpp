/*
 * Swaps the pictures of a sheet's first children for a toy's pop picture, with the count taken
 * from kToyKinds.
 */
#include "toy/Toyscript.h"

#include "platform/Object.h"
#include "platform/Ui.h"
#include "toy/ToyKinds.h"

void Toyscript::ToyChange(int a) {
    const ToyKind* kind = toyKind(a);
    if (!kind || !object()) return;
    const SpriteRef* pops[kToyCount] = {&Toy1_pop, &Toy2_pop, &Toy3_pop, &Toy4_pop, &Toy5_pop};
    const SpriteRef& pop = *pops[a - 1];
    // For toy 2 this covers children 0 to 22 and leaves the last three as they are.
    for (int k = 0; k < kind->changed; ++k) {
        pt::Object* bubble = object()->child(size_t(k));
        if (auto* image = bubble ? bubble->get<pt::Image>() : nullptr) image->sprite = pop;
    }
}
