// The game on a private session bus, started by the test, as the desktop's media
// controls see it: playerctl (a real client) lists it, reads its status and its
// table, pauses and plays it, sets its volume; the mixed sound (--audio-out) is
// silent while paused and back after; calls of the wrong types or of no such
// method get the standard errors while the game plays on; a second game takes
// the instance name and quits when asked; a headless game unasked, and a game
// without a bus, stay off it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../e2e/E2eFixture.h"
#include "../e2e_table/HeardLevels.h"
#include "platform/audio/Clip.h"
#include "state/GameData.h"
#include "state/SaveFile.h"
#include "text/TextTables.h"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// A program started and left running; stopped (SIGTERM) when the handle goes.
class Running {
public:
    Running(const std::string& program, std::vector<std::string> args, const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Running() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        wait();
    }
    pid_t pid() const { return pid_; }
    // Its exit code once it ends by itself.
    int wait() {
        int status = -1;
        if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

class MprisPlay : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        const fs::path socket = dir / "bus";
        bus_ = std::make_unique<Running>(
            "dbus-daemon",
            std::vector<std::string>{"--session", "--nofork",
                                     "--address=unix:path=" + socket.string()},
            dir / "bus.log");
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(fs::exists(socket)) << readAll(dir / "bus.log");
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket.string()).c_str(), 1);
    }
    void TearDown() override {
        bus_.reset();
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        Play::TearDown();
    }

    // A table past the guide, in English, in its own data folder.
    std::string prepare(const std::string& name) {
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Language = "Eng";
        r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
        const fs::path data = dir / name;
        fs::create_directories(data);
        std::ofstream(data / "plumtikdata.json") << toSaveText(r);
        return (data / "").string();
    }
    std::unique_ptr<Running> game(const std::string& data, const std::string& script,
                                  std::vector<std::string> more = {"--mpris"}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--headless",
                                         "--data-dir",
                                         data,
                                         "--cache-dir",
                                         (dir / "cache").string(),
                                         "--script",
                                         (dir / "script.txt").string()};
        args.insert(args.end(), more.begin(), more.end());
        return std::make_unique<Running>(PLUMTIK_BINARY_DIR "/plumtik-table", args,
                                         fs::path(data) / "game.log");
    }
    // What a client printed, its last line break taken off; its exit code in `code`.
    std::string client(const std::string& program, std::vector<std::string> args,
                       int* code = nullptr, std::string* err = nullptr) {
        std::string out;
        const int rc = runProgram(program, std::move(args), "", dir, err, &out);
        if (code) *code = rc;
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    std::string playerctl(std::vector<std::string> args) {
        args.insert(args.begin(), {"-p", "plumtik_table"});
        return client("/usr/bin/playerctl", args);
    }
    // Waits until the test holds, up to a few seconds.
    static bool within(std::chrono::milliseconds limit, const std::function<bool()>& test) {
        for (auto end = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < end;) {
            if (test()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return test();
    }
    bool listed(const std::string& name) {
        const std::string players = "\n" + client("/usr/bin/playerctl", {"-l"}) + "\n";
        return players.find("\n" + name + "\n") != std::string::npos;
    }

    std::unique_ptr<Running> bus_;
};

}  // namespace

TEST_F(MprisPlay, PlayerctlListsReadsPausesAndPlaysTheTableAndTheSoundFollows) {
    const std::string data = prepare("data");
    const std::string dump = file("end.json"), wav = file("table.wav");
    auto running =
        game(data, "wait 3.5\nlive 14\ndump " + dump + "\n", {"--mpris", "--audio-out", wav});
    ASSERT_TRUE(within(10s, [&] { return listed("plumtik_table"); })) << "the game is on the bus";

    EXPECT_EQ(playerctl({"status"}), "Playing");
    const std::string title = std::string(text::itemName("B05", "Eng")) + " · " +
                              std::string(text::itemName("C05", "Eng"));
    EXPECT_EQ(playerctl({"metadata", "title"}), title) << "the stage's and the music's names";
    const std::string art = playerctl({"metadata", "mpris:artUrl"});
    EXPECT_EQ(art.rfind("file:///", 0), 0u) << art;
    EXPECT_NE(art.find("AppIcon.png"), std::string::npos) << "the game's icon before any capture";

    playerctl({"pause"});
    EXPECT_TRUE(within(2s, [&] { return playerctl({"status"}) == "Paused"; }));
    std::this_thread::sleep_for(3500ms);
    playerctl({"play"});
    EXPECT_TRUE(within(2s, [&] { return playerctl({"status"}) == "Playing"; }));
    playerctl({"volume", "0.5"});

    // The standard errors for calls the player has no answer to; it plays on.
    const struct {
        const char* what;
        std::vector<std::string> call;
        const char* error;
    } wrong[] = {
        {"a volume that is no number",
         {"org.freedesktop.DBus.Properties.Set", "org.mpris.MediaPlayer2.Player", "Volume",
          "<'loud'>"},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a read-only property",
         {"org.freedesktop.DBus.Properties.Set", "org.mpris.MediaPlayer2.Player", "PlaybackStatus",
          "<'Stopped'>"},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"no such method",
         {"org.mpris.MediaPlayer2.Player.Jump"},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a method of no interface here",
         {"org.example.Nothing.Do"},
         "org.freedesktop.DBus.Error.UnknownMethod"},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"call",          "--session",
                                         "--dest",        "org.mpris.MediaPlayer2.plumtik_table",
                                         "--object-path", "/org/mpris/MediaPlayer2",
                                         "--method"};
        args.insert(args.end(), c.call.begin(), c.call.end());
        int code = 0;
        std::string err;
        client("/usr/bin/gdbus", args, &code, &err);
        EXPECT_NE(code, 0);
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    EXPECT_EQ(playerctl({"status"}), "Playing") << "the game plays on";

    EXPECT_EQ(running->wait(), 0);
    const auto end = nlohmann::json::parse(readAll(dump));
    EXPECT_EQ(end["mixer"]["MasterVol"], -6) << "a volume of one half is the master at -6 dB";
    EXPECT_EQ(end["mixer"]["PauseVol"], 0);

    auto heard = loadHeard(wav);
    ASSERT_TRUE(heard);
    HeardLevels levels(0.25);
    levels.add(heard->samples.data(), heard->frames());
    // The longest stretch of silence: the pause held, with the table heard on both sides.
    size_t best = 0, bestEnd = 0;
    for (size_t i = 0, run = 0; i < levels.dB.size(); ++i) {
        run = levels.dB[i] == -1000 ? run + 1 : 0;
        if (run > best) best = run, bestEnd = i + 1;
    }
    EXPECT_GE(best * 0.25, 1.5) << "silent while paused";
    ASSERT_GT(bestEnd, best);
    EXPECT_GT(levels.dB[bestEnd - best - 8], -40) << "heard before the pause";
    ASSERT_LT(bestEnd + 8, levels.dB.size());
    EXPECT_GT(levels.dB[bestEnd + 8], -40) << "and back after";
}

TEST_F(MprisPlay, ASecondGameTakesTheInstanceNameAndAGameUnaskedOrWithoutABusStaysOff) {
    auto first = game(prepare("one"), "wait 3.5\nlive 15\n");
    ASSERT_TRUE(within(10s, [&] { return listed("plumtik_table"); }));
    const std::string after = file("after-quit.json");
    auto second = game(prepare("two"), "wait 3.5\nlive 30\ndump " + after + "\n");
    const std::string instance = "plumtik_table.instance" + std::to_string(second->pid());
    EXPECT_TRUE(within(10s, [&] { return listed(instance); }))
        << client("/usr/bin/playerctl", {"-l"});
    // Raise has no window to bring up headless; Quit ends the game as closing its window would.
    for (const char* method : {"Raise", "Quit"}) {
        int code = -1;
        std::string err;
        client("/usr/bin/gdbus",
               {"call", "--session", "--dest", "org.mpris.MediaPlayer2." + instance,
                "--object-path", "/org/mpris/MediaPlayer2", "--method",
                std::string("org.mpris.MediaPlayer2.") + method},
               &code, &err);
        EXPECT_EQ(code, 0) << method << ": " << err;
    }
    EXPECT_EQ(second->wait(), 0);
    EXPECT_FALSE(fs::exists(after)) << "it quit before its script's end";
    EXPECT_FALSE(listed(instance));

    // Headless without --mpris: nobody new on the bus.
    auto unasked = game(prepare("three"), "wait 3.5\nlive 2\n", {});
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(client("/usr/bin/playerctl", {"-l"}), "plumtik_table");
    EXPECT_EQ(unasked->wait(), 0);

    // No bus at all: the game plays on and says so once, quietly.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
    std::string err;
    EXPECT_EQ(
        runExecutable({"--headless", "--mpris", "--data-dir", prepare("four"), "--script", "-"},
                      "wait 4\n", dir, &err),
        0);
    size_t lines = 0;
    for (size_t at = err.find("media controls"); at != std::string::npos;
         at = err.find("media controls", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
}
