#pragma once
// Tells the player, briefly and in the record's language, that a save did not
// reach the file (a full disk, a read-only folder): the game goes on with its
// record, and the last good file stays as it was.
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class SaveNotice : public pt::ComponentOf<SaveNotice> {
public:
    static constexpr double kSeconds = 3;

    pt::Label* Words = nullptr;  // on the note's pill, hidden between notes

    void onCreate() override;
    void update(float) override;

private:
    pt::Sequence hideLater(int serial);
    int seen_ = 0;
    int serial_ = 0;
};
