#pragma once
// The title screen: shown from the start, faded in by the loader and taken away
// three seconds later.
#include "platform/Object.h"
#include "platform/Scene.h"

struct TitleScreen {
    pt::Object* canvas = nullptr;      // "TitleCan", over everything
    pt::Object* background = nullptr;  // "TitleBG", with the "fadein" state
};

TitleScreen buildTitleScreen(pt::Scene& scene);
