#pragma once
// The collection book's page: the twelve pack pages with their tiles, the item
// view, and the character-card page with its detail popup.
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

class CollectManager;

// Fills the page object (which carries the page's canvas). shell carries the
// text component; sound carries the sound-effect player.
void buildCollectionPage(pt::Scene& scene, pt::Object* page, pt::Object* shell, pt::Object* sound);

namespace collection_layout {

// The item view and the card popup come over the shell's coins, charger and
// advert button (order -10), whose controls their dim layer then covers too.
inline constexpr int kOverShellOrder = -5;

// The card page and its popup, built into the page object.
void buildCardPage(pt::Scene& scene, pt::Object* page, CollectManager& book, pt::Object* shell,
                   pt::Object* sound);

}  // namespace collection_layout
