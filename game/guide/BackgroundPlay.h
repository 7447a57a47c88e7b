#pragma once
// The settings page's background-play switch: on, the game goes on (its time
// and its sound) while another app is in front. On by default, as the title
// shell sets it at creation; the player's choice is kept in a preference key
// of its own, which the shell reads at the next start.
#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

class BackgroundPlay : public pt::ComponentOf<BackgroundPlay> {
public:
    static constexpr const char* kKey = "BackgroundPlay";

    pt::Image* Switch = nullptr;  // shows On or Off
    std::shared_ptr<const pt::Sprite> On, Off;

    // The stored choice: on unless the key says "off".
    static bool stored();

    void onShow() override;
    // The switch's control: the other choice, kept and applied at once.
    void Toggle();

private:
    void showState(bool on);
};
