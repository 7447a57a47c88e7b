#pragma once
// A random table from what the player holds: a stage, a music and up to six
// figurines drawn from the stock together with what stands on the table now,
// each copy at most once. It is a preset, so it goes on the table through the
// same stock rules as a stored one (restorePreset); turns and levels stay.
#include "platform/Random.h"
#include "state/GameData.h"
#include "table/PresetStore.h"

Preset randomTable(const GameData& data, pt::Random& random);
