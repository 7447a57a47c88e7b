#pragma once
// The bubble toy's page, built as the object "Toy" under the shop's page: the
// five sheets, the clock and the pop counter, the mode choices with the
// challenge explanation, the result panel and the back control (see
// docs/toy.md for the object paths). It starts hidden; the shop's toy entry
// shows it and its back control hides it again.
#include "platform/Object.h"
#include "platform/Scene.h"

// shell carries the wallet (TitleManager); soundObject the effect player.
pt::Object* buildToyPage(pt::Scene& scene, pt::Object* shop, pt::Object* shell,
                         pt::Object* soundObject);
