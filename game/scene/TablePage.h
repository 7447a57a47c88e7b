#pragma once
// The table page: the stage, the six figurine places, the music display, the
// volume panel and the edit mode with its list panel, built into the page
// object "Main" (see docs/table.md for the object paths).
#include "platform/Object.h"
#include "platform/Scene.h"

void buildTablePage(pt::Scene& scene, pt::Object* main);

// The capture hides the shell's coin display and navigation buttons too; called
// once the shell's interface is built.
void captureHidesShell(pt::Object* main, pt::Object* ui);
