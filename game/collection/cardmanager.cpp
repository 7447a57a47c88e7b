#include "collection/cardmanager.h"

#include "collection/CardScript.h"
#include "platform/Object.h"

void cardmanager::onCreate() { firstRefresh(); }

void cardmanager::Refresh() {
    for (size_t i = 0; i < kCards; ++i) refreshCard(i);
}

void cardmanager::refreshCard(size_t index) {
    pt::Object* list = object();
    if (!list || index >= list->childCount()) return;
    if (auto* card = list->child(index)->get<CardScript>()) card->Refresh();
}

// The first refresh decodes every card's pictures, some hundreds of milliseconds
// in all: at creation (under the title screen) it goes one card a frame, so no
// frame stalls. A Refresh meanwhile simply does them all.
pt::Sequence cardmanager::firstRefresh() {
    for (size_t i = 0; i < kCards; ++i) {
        refreshCard(i);
        co_await pt::endOfFrame();
    }
}
