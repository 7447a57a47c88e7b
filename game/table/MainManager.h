#pragma once
// The table: turns what the record says stands there (the stage, the music and
// the six figurines) into what is seen and heard, arranges the places in the
// stage's layout, mirrors turned places and switches the edit mode. It never
// changes the record's slots; the edit mode does, then asks it to show them.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"

class MainManager : public pt::ComponentOf<MainManager> {
public:
    // The six figurine objects, each with its ItemScript.
    pt::Object *SlotD1 = nullptr, *SlotD2 = nullptr, *SlotD3 = nullptr, *SlotD4 = nullptr,
               *SlotD5 = nullptr, *SlotD6 = nullptr;
    pt::Object* SlotM = nullptr;  // the music display, animated by "MusicSet" / "MusicSet2"
    pt::Image* BGM = nullptr;     // the stage picture
    pt::Image* MM = nullptr;      // the music's cover
    pt::Object* EditMode = nullptr;
    bool EditModeOn = false;
    pt::AudioChannel* BAudio = nullptr;
    pt::AudioChannel* CAudio = nullptr;   // the page music ("Cvol")
    pt::AudioChannel* CAudio2 = nullptr;  // the table music ("Cvol2")
    // The places: positioned by the stage, mirrored by Slotturn, each with "SlotChange".
    pt::Object *Slot1pos = nullptr, *Slot2pos = nullptr, *Slot3pos = nullptr, *Slot4pos = nullptr,
               *Slot5pos = nullptr, *Slot6pos = nullptr;
    // The edit-mode markers, always where their places stand.
    pt::Object *Slot1edit = nullptr, *Slot2edit = nullptr, *Slot3edit = nullptr,
               *Slot4edit = nullptr, *Slot5edit = nullptr, *Slot6edit = nullptr;
    pt::Object* SE = nullptr;  // the sound-effect player's object

    void onCreate() override;

    // "all", "B", "C" or "D1" to "D6"; any other text does nothing.
    void SetSlot(const std::string& Type);
    void refresh();
    void turnsetting();
    void Edit();
    void CloseEdit();

    // Place n (1 to 6) of each kind; nullptr outside 1 to 6.
    pt::Object* figurine(int n) const;
    pt::Object* place(int n) const;
    pt::Object* marker(int n) const;

private:
    void setStage();
    void setMusic();
    void setFigurine(int n);
    void playEffect(const std::string& name);
    void playOn(pt::Object* target, const std::string& state);
};
