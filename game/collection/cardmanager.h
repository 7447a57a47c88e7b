#pragma once
// The card list: its first 72 children are the character cards, each with its
// CardScript. A refresh brings every card up to date with the record.
#include <cstddef>

#include "platform/Component.h"

class cardmanager : public pt::ComponentOf<cardmanager> {
public:
    static constexpr size_t kCards = 72;

    void onCreate() override;
    void Refresh();

private:
    void refreshCard(size_t index);
};
