#pragma once
// Builds every page of the game into a scene (inactive until Scene::start).
#include "platform/Scene.h"

void buildGameScene(pt::Scene& scene);
