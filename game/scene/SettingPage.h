#pragma once
// The settings page over everything but the tutorial, built into the shell's
// page object "UI" as "UI/Setting": the master and effect sliders, background
// play, the languages, the maker's other games, the data reset with its
// confirmation; and its control in the shell's row at the top.
#include "platform/Object.h"
#include "platform/Scene.h"

// The maker's developer page in the app store, which the other-games control opens.
inline constexpr const char* kDeveloperPage =
    "https://play.google.com/store/apps/developer?id=Wexmoor";

// After every page whose captions it keeps in the language (the purchase page,
// the edit mode, the capture popup, the advert button) and after the volumes.
// Returns the page's object, which carries Setting.
pt::Object* buildSettingPage(pt::Scene& scene, pt::Object* ui);
