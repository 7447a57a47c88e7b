#pragma once
// The shop page and its purchase page, built into the page object "Shop" (see
// docs/shop.md for the object paths).
#include "platform/Object.h"
#include "platform/Scene.h"

struct ShopOptions {
    bool cheat = false;  // the developer's +100 coins control on the purchase page
};

// After the table: the pages' sounds go through the table's effect player.
void buildShopPage(pt::Scene& scene, pt::Object* shop, const ShopOptions& options);

// The shop's toy entry opens the toy's page (built after the shop, over it).
void bindToyEntry(pt::Scene& scene, pt::Object* shop, pt::Object* toyPage);

// The purchase page inside the shop, from its own file; returns its object.
pt::Object* buildPurchasePage(pt::Scene& scene, pt::Object* shop, const ShopOptions& options);
