#pragma once
// The table as the desktop's media controls see it (Scene::media): playing or
// paused, a title from the stage's and the music's names in the record's
// language, the table's last capture (or the game's icon) as the art, and the
// master level as the volume. Their play, pause and stop go to the pause, their
// volume to the master slider, as a player's move of it would.
#include <string>

#include "platform/Component.h"
#include "platform/MediaSession.h"

class AudioController;
class TablePause;

class MediaControls : public pt::ComponentOf<MediaControls> {
public:
    TablePause* Pause = nullptr;
    AudioController* Levels = nullptr;  // with the master slider

    // The master level in dB as a volume from 0 to 1 and back (whole decibels,
    // the master's off value at 0).
    static double volumeOf(float dB);
    static float levelOf(double volume);

    void onCreate() override;
    void onDestroy() override;
    void update(float dt) override;

private:
    pt::MediaState state() const;
    std::string art() const;

    pt::MediaState told_;
    bool toldOnce_ = false;
    std::string art_;
    int framesToArt_ = 0;
};
