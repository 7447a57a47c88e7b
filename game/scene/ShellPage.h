#pragma once
// The title shell's interface over the table, built into the page object "UI":
// the coin counter, the shop and collection buttons, the touch block; and the
// shell's fields (pages, mixers, the table's edit button caption).
#include <string>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

// After the table and the pages: the shell takes their objects.
void buildShellPage(pt::Scene& scene, pt::Object* ui);

// A round button of the shell's row at the top, with its caption on a small tag under it.
pt::Button* navigationButton(pt::Scene& scene, pt::Object* parent, const std::string& name,
                             pt::Vec2 at, const std::string& icon, const char* text,
                             pt::Label*& captionField);

// Binds a control to the shell's navigation, shown as TitleManager.NavigateButton("TYPE").
void bindNavigate(pt::Button* button, pt::Object* shell, const std::string& type);
