#pragma once
// The volume panel's control that keeps five minutes of the table as audio in the
// player's music folder. The platform renders it away from the game's frames;
// the panel says when it is under way and how it ended.
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class SaveAsAudio : public pt::ComponentOf<SaveAsAudio> {
public:
    static constexpr double kMinutes = 5;
    pt::Label* Status = nullptr;

    // Nothing while a save is under way.
    void Save();
    bool saving() const { return saving_; }

private:
    void done(bool saved);
    pt::Sequence clearStatus(int serial);
    bool saving_ = false;
    int serial_ = 0;
};
