/*
 * Refreshes the character cards by child position, at creation and on request, passing over
 * missing children and children without a CardScript.
 */
#include "collection/cardmanager.h"

#include "collection/CardScript.h"
#include "platform/Object.h"

void cardmanager::onCreate() {
    Refresh();
}

void cardmanager::Refresh() {
    for (size_t i = 0; i < kCards; ++i) refreshCard(i);
}

void cardmanager::refreshCard(size_t index) {
    pt::Object* list = object();
    if (!list || index >= list->childCount()) return;
    if (auto* card = list->child(index)->get<CardScript>()) card->Refresh();
}
