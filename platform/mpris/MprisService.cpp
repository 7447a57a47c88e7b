/*
 * Shows the game to the desktop as a media player on D-Bus and turns the desktop's requests into
 * work posted to the scene. start() connects and registers both interfaces on a private main
 * context, then runs that context on its own thread. publish() stores the latest state under
 * lock_; the first call takes the bus name, and later ones signal what differs. Property reads
 * answer from a copy of the stored state, and a playback method changes it ahead of the game. The
 * destructor stops and joins the thread before it frees anything the thread uses.
 */
#include "platform/mpris/MprisService.h"

#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace pt {

namespace {

constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
// The table is the one track there is.
constexpr const char* kTrackId = "/org/plumtik_table/table";
// RequestName: fail rather than wait in the queue for a name another game holds.
constexpr guint32 kDoNotQueue = 4, kPrimaryOwner = 1, kAlreadyOwner = 4;
// takeName() may block its caller this long for each name it asks for, about four seconds at worst
// for two.
constexpr int kCallTimeoutMs = 2000;

// connect() picks the interfaces by position, the root one first and the player second, so their
// order must stay. A property added here also needs an answer in property(), or reading it gives
// an error.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.mpris.MediaPlayer2">
    <method name="Raise"/>
    <method name="Quit"/>
    <property name="CanQuit" type="b" access="read"/>
    <property name="CanRaise" type="b" access="read"/>
    <property name="HasTrackList" type="b" access="read"/>
    <property name="Identity" type="s" access="read"/>
    <property name="DesktopEntry" type="s" access="read"/>
    <property name="SupportedUriSchemes" type="as" access="read"/>
    <property name="SupportedMimeTypes" type="as" access="read"/>
  </interface>
  <interface name="org.mpris.MediaPlayer2.Player">
    <method name="Next"/>
    <method name="Previous"/>
    <method name="Pause"/>
    <method name="PlayPause"/>
    <method name="Stop"/>
    <method name="Play"/>
    <method name="Seek"><arg direction="in" name="Offset" type="x"/></method>
    <method name="SetPosition">
      <arg direction="in" name="TrackId" type="o"/><arg direction="in" name="Position" type="x"/>
    </method>
    <method name="OpenUri"><arg direction="in" name="Uri" type="s"/></method>
    <signal name="Seeked"><arg name="Position" type="x"/></signal>
    <property name="PlaybackStatus" type="s" access="read"/>
    <property name="Rate" type="d" access="read"/>
    <property name="Metadata" type="a{sv}" access="read"/>
    <property name="Volume" type="d" access="readwrite"/>
    <property name="Position" type="x" access="read"/>
    <property name="MinimumRate" type="d" access="read"/>
    <property name="MaximumRate" type="d" access="read"/>
    <property name="CanGoNext" type="b" access="read"/>
    <property name="CanGoPrevious" type="b" access="read"/>
    <property name="CanPlay" type="b" access="read"/>
    <property name="CanPause" type="b" access="read"/>
    <property name="CanSeek" type="b" access="read"/>
    <property name="CanControl" type="b" access="read"/>
  </interface>
</node>)";

// The session bus's address; empty when there is none. GLib would otherwise try
// to start one (autolaunch) on a desktop that has none.
std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::string path = std::string(run) + "/bus";
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
            // Some characters have a meaning in a D-Bus address, so the path is escaped; the
            // escaped copy is freed here with g_free.
            gchar* escaped = g_dbus_address_escape_value(path.c_str());
            std::string address = std::string("unix:path=") + escaped;
            g_free(escaped);
            return address;
        }
    }
    return {};
}

// The result is a floating reference: the builder it is added to, or GDBus when get() returns it,
// takes it over, so nobody here unrefs it.
GVariant* metadata(const MediaState& state) {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&b, "{sv}", "mpris:trackid", g_variant_new_object_path(kTrackId));
    g_variant_builder_add(&b, "{sv}", "xesam:title", g_variant_new_string(state.title.c_str()));
    if (!state.artUrl.empty())
        g_variant_builder_add(&b, "{sv}", "mpris:artUrl",
                              g_variant_new_string(state.artUrl.c_str()));
    return g_variant_builder_end(&b);
}

const char* status(const MediaState& state) {
    return state.playing ? "Playing" : "Paused";
}

// The interface isn't needed, because the two share no property name. An unknown name gives
// nullptr, which get() turns into a D-Bus error.
GVariant* property(const char* name, const MediaState& state) {
    const std::string n = name;
    if (n == "CanQuit" || n == "CanRaise" || n == "CanPlay" || n == "CanPause" || n == "CanControl")
        return g_variant_new_boolean(TRUE);
    if (n == "HasTrackList" || n == "CanGoNext" || n == "CanGoPrevious" || n == "CanSeek")
        return g_variant_new_boolean(FALSE);
    if (n == "Identity") return g_variant_new_string("Plumtik Table");
    if (n == "DesktopEntry") return g_variant_new_string("plumtik-table");
    if (n == "SupportedUriSchemes" || n == "SupportedMimeTypes")
        return g_variant_new_strv(nullptr, 0);
    if (n == "PlaybackStatus") return g_variant_new_string(status(state));
    if (n == "Rate" || n == "MinimumRate" || n == "MaximumRate") return g_variant_new_double(1.0);
    if (n == "Metadata") return metadata(state);
    if (n == "Volume") return g_variant_new_double(state.volume);
    if (n == "Position") return g_variant_new_int64(0);
    return nullptr;
}

}  // namespace

// Static functions, as GDBus takes plain C callbacks; `self` is the service passed at
// registration. Being nested, they can reach its private members.
struct MprisService::Calls {
    static void method(GDBusConnection*, const gchar*, const gchar*, const gchar* interface,
                       const gchar* name, GVariant*, GDBusMethodInvocation* invocation,
                       gpointer self) {
        auto* s = static_cast<MprisService*>(self);
        // Each call gets the same empty reply at the end, without waiting for the posted work to
        // run.
        const std::string m = name;
        if (std::strcmp(interface, kRootInterface) == 0) {
            if (m == "Raise")
                s->scene_.post([s] {
                    if (s->raise_) s->raise_();
                });
            if (m == "Quit") s->scene_.post([s] { s->scene_.app().quit(); });
        } else if (m == "Play" || m == "Pause" || m == "PlayPause" || m == "Stop") {
            // A stop is a pause: the table has no beginning to go back to.
            const MediaCommand c = m == "Play"        ? MediaCommand::Play
                                   : m == "PlayPause" ? MediaCommand::PlayPause
                                   : m == "Stop"      ? MediaCommand::Stop
                                                      : MediaCommand::Pause;
            MediaState before, after;
            {
                // Reading and flipping happen under one lock, so PlayPause works from the current
                // value: paused becomes playing, playing becomes paused. Pause and Stop always
                // leave it false.
                std::lock_guard<std::mutex> hold(s->lock_);
                before = s->state_;
                // Said at once, so that a client reading the status next sees it; the game
                // confirms.
                s->state_.playing =
                    c == MediaCommand::Play || (c == MediaCommand::PlayPause && !before.playing);
                after = s->state_;
            }
            // Outside the lock, and silent when nothing changed, such as Play while already
            // playing. The command is posted even then.
            s->emitChanged(before, after);
            s->scene_.post([s, c] { s->command(c); });
        }
        // Next, Previous, Seek, SetPosition and OpenUri: nothing to do with one endless track.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    static GVariant* get(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                         const gchar* name, GError** error, gpointer self) {
        auto* s = static_cast<MprisService*>(self);
        MediaState state;
        {
            std::lock_guard<std::mutex> hold(s->lock_);
            state = s->state_;
        }
        GVariant* value = property(name, state);
        if (!value)
            g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
        return value;
    }

    // GDBus has checked the property's access and the value's type against the introspection.
    static gboolean set(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* name, GVariant* value, GError** error, gpointer self) {
        auto* s = static_cast<MprisService*>(self);
        if (std::strcmp(name, "Volume") != 0) {
            g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_PROPERTY_READ_ONLY, "%s is read-only",
                        name);
            return FALSE;
        }
        double v = g_variant_get_double(value);
        // 1.7 becomes 1.0 and -0.2 becomes 0.0; NaN or an infinity becomes 0.0, since clamp can't
        // put a NaN in range.
        v = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        // state_ is left alone here, so clients see the new volume only once publish() brings it.
        s->scene_.post([s, v] { s->volume(v); });
        return TRUE;
    }
};

MprisService::MprisService(Scene& scene, std::function<void()> raise)
    : scene_(scene), raise_(std::move(raise)) {}

std::unique_ptr<MprisService> MprisService::start(Scene& scene, std::function<void()> raise) {
    std::unique_ptr<MprisService> service(new MprisService(scene, std::move(raise)));
    std::string why;
    // On failure the destructor releases whatever connect() had already made.
    if (!service->connect(why)) {
        log("media controls off: " + why);
        return nullptr;
    }
    // Started only after connect() is done, as the thread uses context_ and loop_ unlocked. The
    // raw pointer stays valid because the destructor joins the thread.
    service->thread_ = std::thread([s = service.get()] {
        g_main_context_push_thread_default(s->context_);
        g_main_loop_run(s->loop_);
        g_main_context_pop_thread_default(s->context_);
    });
    return service;
}

bool MprisService::connect(std::string& why) {
    const std::string address = sessionBusAddress();
    if (address.empty()) {
        why = "no session bus";
        return false;
    }
    GError* error = nullptr;
    // Builds the reason and frees the error. Each use returns at once, so the freed error isn't
    // touched again, and the members made so far are left to the destructor.
    auto failed = [&](const char* what) {
        why = std::string(what) + (error ? std::string(": ") + error->message : std::string());
        if (error) g_error_free(error);
        return false;
    };
    // A connection of its own rather than GLib's shared one, so the destructor can close it. The
    // message bus flag makes GDBus send the Hello that a bus expects first.
    bus_ = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus_) return failed("no session bus");

    // The objects' calls come on the service's own context, run by its thread.
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, &error);
    if (!node) return failed("bad introspection");
    static const GDBusInterfaceVTable vtable = {Calls::method, Calls::get, Calls::set, {}};
    // GDBus delivers an object's calls to the context that is thread-default when it is
    // registered. Without this push they would go to the caller's context and not to the service's
    // thread.
    g_main_context_push_thread_default(context_);
    rootId_ = g_dbus_connection_register_object(bus_, kObjectPath, node->interfaces[0], &vtable,
                                                this, nullptr, &error);
    if (rootId_)
        playerId_ = g_dbus_connection_register_object(bus_, kObjectPath, node->interfaces[1],
                                                      &vtable, this, nullptr, &error);
    g_main_context_pop_thread_default(context_);
    g_dbus_node_info_unref(node);
    if (!rootId_ || !playerId_) return failed("cannot register the player");

    return true;
}

// Once the game has said what it plays, so that a client finding the name finds a whole player.
void MprisService::takeName() {
    // Set before the attempt, so a failure isn't retried at each publish().
    named_ = true;
    GError* error = nullptr;
    for (const std::string& name : {std::string(kBusName), kBusName + std::string(".instance") +
                                                               std::to_string(::getpid())}) {
        GVariant* reply = g_dbus_connection_call_sync(
            bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", name.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
            G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
        // A failed call, a timeout included, ends the search; the second name is only for when the
        // first is taken.
        if (!reply) {
            log(std::string("media controls off: the bus refused the name: ") + error->message);
            g_error_free(error);
            return;
        }
        guint32 answer = 0;
        g_variant_get(reply, "(u)", &answer);
        g_variant_unref(reply);
        if (answer == kPrimaryOwner || answer == kAlreadyOwner) return;
    }
    log("media controls off: the bus names are taken");
}

MprisService::~MprisService() {
    // Without the quit the join would wait for ever. The checks let a service that connect() left
    // half built be destroyed too.
    if (loop_) g_main_loop_quit(loop_);
    if (thread_.joinable()) thread_.join();
    if (bus_) {
        if (playerId_) g_dbus_connection_unregister_object(bus_, playerId_);
        if (rootId_) g_dbus_connection_unregister_object(bus_, rootId_);
        g_dbus_connection_close_sync(bus_, nullptr, nullptr);
        g_object_unref(bus_);
    }
    if (loop_) g_main_loop_unref(loop_);
    if (context_) g_main_context_unref(context_);
}

void MprisService::publish(const MediaState& state) {
    MediaState before;
    bool changed = false;
    {
        // Compared with the stored state, which method() may have changed already. After a Play, a
        // publish with playing true has no status to signal, while one with false sends Paused and
        // corrects the clients.
        std::lock_guard<std::mutex> hold(lock_);
        changed = !(state_ == state);
        before = state_;
        state_ = state;
    }
    // No signal the first time: a client that finds the name reads the state stored above.
    if (!named_) return takeName();
    if (changed) emitChanged(before, state);
}

// Runs on the service's thread from method() and on the caller's from publish(), so it works from
// its arguments and doesn't take lock_.
void MprisService::emitChanged(const MediaState& before, const MediaState& after) {
    GVariantBuilder changed;
    g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
    bool any = false;
    if (before.playing != after.playing) {
        g_variant_builder_add(&changed, "{sv}", "PlaybackStatus",
                              g_variant_new_string(status(after)));
        any = true;
    }
    if (before.title != after.title || before.artUrl != after.artUrl) {
        g_variant_builder_add(&changed, "{sv}", "Metadata", metadata(after));
        any = true;
    }
    if (before.volume != after.volume) {
        g_variant_builder_add(&changed, "{sv}", "Volume", g_variant_new_double(after.volume));
        any = true;
    }
    // A builder that is never ended must be cleared, or its contents leak.
    if (!any) {
        g_variant_builder_clear(&changed);
        return;
    }
    // The null destination makes it a broadcast. g_variant_new ends the builder and takes its
    // contents, and the null for `as` gives an empty list of invalidated properties.
    g_dbus_connection_emit_signal(
        bus_, nullptr, kObjectPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
        g_variant_new("(sa{sv}as)", kPlayerInterface, &changed, nullptr), nullptr);
}

}  // namespace pt
