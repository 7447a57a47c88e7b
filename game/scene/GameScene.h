#pragma once
// Builds every page of the game into a scene (inactive until Scene::start).
#include "platform/Scene.h"

struct GameOptions {
    bool dev = false;  // the developer's controls (the shop's coin button)
};

// A player's game.
void buildGameScene(pt::Scene& scene);
void buildGameSceneWith(pt::Scene& scene, const GameOptions& options);
