#pragma once
// The game on the desktop's session bus as an MPRIS2 media player
// (org.mpris.MediaPlayer2 and its .Player): play, pause, stop (as a pause), the
// status, the table as the track (title and art), the master level as the
// volume, raise and quit. GDBus answers on a thread of its own that sleeps until
// the bus speaks, so it costs an idle game no wake-ups; what the bus asks reaches
// the game through Scene::post. Wrong types and unknown methods get the standard
// D-Bus errors from GDBus itself.
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/MediaSession.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace pt {

class Scene;

class MprisService : public MediaSession {
public:
    static constexpr const char* kBusName = "org.mpris.MediaPlayer2.plumtik_table";

    // Connected to the session bus; the first publish takes the name kBusName, or,
    // when another game holds that, kBusName + ".instance" + the process id.
    // Without a session bus, nullptr and one quiet log line: the game plays on
    // without it.
    // `raise` brings the window up, on the main thread.
    static std::unique_ptr<MprisService> start(Scene& scene, std::function<void()> raise);
    ~MprisService() override;

    // The first one also takes the bus name.
    void publish(const MediaState& state) override;

    // GDBus's callbacks, on the service's thread.
    struct Calls;

private:
    MprisService(Scene& scene, std::function<void()> raise);
    bool connect(std::string& why);
    void takeName();
    void emitChanged(const MediaState& before, const MediaState& after);

    Scene& scene_;
    std::function<void()> raise_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* bus_ = nullptr;
    unsigned rootId_ = 0, playerId_ = 0;
    bool named_ = false;  // main thread only
    std::thread thread_;
    mutable std::mutex lock_;
    MediaState state_;  // what the bus is told, under lock_
};

}  // namespace pt
