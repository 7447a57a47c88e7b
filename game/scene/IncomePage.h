#pragma once
// The free coins in the shell's interface, under the coin counter: the charger's
// countdown with the amount it books, and the advert button.
#include "platform/Object.h"
#include "platform/Scene.h"

// After the shell's page: both talk to the wallet on the shell's object.
void buildIncome(pt::Scene& scene, pt::Object* ui);
