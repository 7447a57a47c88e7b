#pragma once
// The tutorial panel, built into the shell's page object "UI" as "UI/Tutorial":
// the guide with its two faces, the typed speech with its next control, the
// language page and the four hint arrows. Off until the shell opens it.
#include "platform/Object.h"
#include "platform/Scene.h"

// After the settings page, whose language change the language page uses.
void buildTutorialPanel(pt::Scene& scene, pt::Object* ui, pt::Object* settingPage);
