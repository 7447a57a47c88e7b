#include "Soak.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "Damage.h"
#include "Life.h"
#include "game/scene/GameScene.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "state/DataManager.h"

namespace soak {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Wall time a step may take per second of game time it plays, beside its own
// allowance: far more than the sanitizer build needs, far less than a hang.
constexpr double kWallPerGameSecond = 0.2;
// The game starts and comes up to its first step within this.
constexpr double kStartAllowance = 60;
// The printed steps of a failing life: its last lines.
constexpr size_t kShownLines = 60;

// data lives on through the whole run, while lifeStart, log and script are made anew for each life
// and so describe the latest one.
struct Folders {
    fs::path work, data, lifeStart;
    LifeSetup life;
    std::string log, script;
};

// What the soak heard from one life.
struct Heard {
    long step = -1;
    std::vector<std::string> lines;
    std::map<std::string, uint64_t> saved,
        writing;                        // by file: the version saved last, one on its way
    std::map<std::string, bool> whole;  // by file: its last save ended (or was cut short)
    std::string failure;
    bool ended = false, reset = false, timedOut = false;
    bool broken = false;  // the failure is an invariant the life found broken
    int64_t endTicks = 0;
    double played = 0;
};

class Soak {
public:
    Soak(const SoakOptions& options, SoakFigures& figures, std::ostream& out, std::ostream& err)
        : options_(options), figures_(figures), out_(out), err_(err), plans_(options.seed) {}
    int run();

private:
    LifePlan nextPlan();
    double awayFor();
    void prepareLife();
    Heard live(const LifePlan& plan);
    void listen(int fd, Heard& heard);
    void take(const std::string& message, Heard& heard);
    std::string outcome(const LifePlan& plan, const Heard& heard, int status);
    std::string checkFiles(const Heard& heard);
    int failed(const std::string& why, const Heard& heard, bool showLog);
    void damage();
    std::string checkVictim() const;

    const SoakOptions& options_;
    SoakFigures& figures_;
    std::ostream &out_, &err_;
    pt::Random plans_;
    Folders folders_;
    std::string savePath_;
    int64_t clock_ = pt::ticksFromLocal(2027, 4, 1, 8, 30);
    Marks marks_;
    std::map<std::string, uint64_t> expected_;
    std::map<std::string, bool> whole_;
    double nextProgress_ = 3600;
    Damage damage_;  // what this life started on; none when its what is empty
    std::string victimBytes_;
};

std::string lastLines(const std::string& path, size_t count) {
    auto text = pt::readFile(path).value_or("");
    size_t at = text.size();
    for (size_t n = 0; n <= count && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos || at == 0 ? text : text.substr(at + 1);
}

// Gives "signal 11 (Segmentation fault)", or the number alone when the system has no name for it.
std::string signalName(int sig) {
    const char* name = ::strsignal(sig);
    return "signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : "");
}

LifePlan Soak::nextPlan() {
    LifePlan plan;
    plan.firstStep = figures_.steps;
    const int length = plans_.range(1, 100);
    // Mostly a few minutes of play; now and then a long session, or a kill at the start.
    plan.steps = length <= 3    ? 0
                 : length <= 8  ? plans_.range(1, 5)
                 : length <= 75 ? plans_.range(10, 120)
                                : plans_.range(120, 400);
    const int end = plans_.range(1, 100);
    plan.end = end <= 10   ? LifeEnd::Quit
               : end <= 35 ? LifeEnd::KillAfterGesture
               : end <= 60 ? LifeEnd::KillInWait
               : end <= 80 ? LifeEnd::KillAtWrite
                           : LifeEnd::KillAtReplace;
    plan.endFraction = plans_.range(0.0f, 1.0f);
    plan.seed = uint64_t(plans_.range(0, 0x7fffffff)) << 31 ^ uint64_t(plans_.range(0, 0x7fffffff));
    plan.clockStart = clock_;
    plan.marks = marks_;
    return plan;
}

// Between two lives the phone lies untouched: mostly a little while, sometimes hours.
double Soak::awayFor() {
    const int roll = plans_.range(1, 100);
    return roll <= 80   ? plans_.range(5.0f, 180.0f)
           : roll <= 98 ? plans_.range(180.0f, 1800.0f)
                        : plans_.range(1800.0f, 21600.0f);
}

// A fresh picture and music folder for each life (they only grow), and a copy of
// the data as it stands, from which a failing life can be played again.
void Soak::prepareLife() {
    std::error_code ec;
    for (const std::string& dir : {folders_.life.pictures, folders_.life.music}) {
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
    }
    fs::remove_all(folders_.lifeStart, ec);
    fs::create_directories(folders_.lifeStart, ec);
    // Links as links: one to /dev/zero would be read without end.
    fs::copy(folders_.data, folders_.lifeStart / "data",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    // The save lies beside the data folder, under its name (DataManager::savePath).
    if (fs::is_regular_file(fs::symlink_status(savePath_, ec)))
        fs::copy_file(savePath_, folders_.lifeStart / fs::path(savePath_).filename(), ec);
}

// One of the damaged starts; what the soak expects of the files changes with it.
void Soak::damage() {
    damage_ = {};
    if (!options_.damaged || plans_.range(1, 3) != 1) return;
    const std::string victim = (folders_.work / "victim.json").string();
    damage_ =
        damageFiles(plans_.range(0, damageCases() - 1), {savePath_, folders_.life.data, victim});
    ++figures_.damaged;
    victimBytes_ = pt::readFile(victim).value_or("");
    // A game that cannot read its save starts afresh and owes nothing to the old one.
    if (damage_.newGame) marks_ = Marks{};
    for (const std::string& name :
         {std::string("/prefs.json"), std::string("/presets.json"), std::string("/window.json")})
        expected_.erase(folders_.life.data + name), whole_.erase(folders_.life.data + name);
    expected_.erase(savePath_);
    whole_.erase(savePath_);
    // A save the game can read stays until the game saves again; an unreadable one is set aside at
    // the start.
    if (auto bytes = pt::readRegularFile(savePath_, pt::kMaxDataFileBytes).bytes;
        bytes && !damage_.newGame)
        expected_[savePath_] = bytesHash(*bytes);
}

// A file the game never made is never written through a link planted at its save's name.
std::string Soak::checkVictim() const {
    if (!damage_.savePlanted) return {};
    if (pt::readFile((folders_.work / "victim.json").string()).value_or("") != victimBytes_)
        return "the game wrote through a link planted at its save's name";
    return {};
}

Heard Soak::live(const LifePlan& plan) {
    Heard heard;
    int fds[2];
    if (::pipe(fds) != 0) {
        heard.failure = "no pipe to a life: " + std::string(std::strerror(errno));
        return heard;
    }
    // Emptied here because listen opens it to append.
    std::ofstream(folders_.script, std::ios::trunc) << "";
    // The child gets a copy of this process's memory, so the plan and the setup, with its scene
    // builder, reach the life without being written out.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);  // the life and what it starts, to be stopped together
        ::close(fds[0]);
        // The copy that dup2 makes on descriptor 2 does not inherit O_CLOEXEC, so programs the
        // life starts can still write to the log, while the extra descriptor closes in them.
        int log = ::open(folders_.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (log >= 0) ::dup2(log, 2);
        if (nothing >= 0) ::dup2(nothing, 0);
        // Does not return, so the child never reaches the parent's code below.
        playLife(plan, folders_.life, fds[1]);
    }
    ::close(fds[1]);
    if (pid < 0) {
        heard.failure = "no process for a life: " + std::string(std::strerror(errno));
        ::close(fds[0]);
        return heard;
    }
    // Comes back at the end of the pipe or at the deadline. The end can be seen only because the
    // parent has closed its own copy of the writing side above.
    listen(fds[0], heard);
    ::close(fds[0]);
    // A life that hangs would keep waitpid waiting forever.
    if (heard.timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::kill(-pid, SIGKILL);  // anything the life left running
    // A failure told by the life itself says more than its exit status, so outcome is asked only
    // when there is none.
    if (heard.failure.empty()) heard.failure = outcome(plan, heard, status);
    return heard;
}

void Soak::listen(int fd, Heard& heard) {
    std::string pending;
    auto deadline = Clock::now() + std::chrono::duration<double>(kStartAllowance);
    std::ofstream script(folders_.script, std::ios::app);
    char buffer[4096];
    for (;;) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&p, 1, int(left * 1000) + 1) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            heard.timedOut = true;
            return;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        pending.append(buffer, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string message = pending.substr(0, end);
            pending.erase(0, end + 1);
            const long before = heard.step;
            take(message, heard);
            if (message.rfind("line ", 0) == 0) script << message.substr(5) << "\n" << std::flush;
            if (heard.step != before) {
                const double seconds = std::stod(message.substr(message.rfind(' ') + 1));
                deadline = Clock::now() + std::chrono::duration<double>(
                                              options_.stepSeconds + seconds * kWallPerGameSecond);
            }
        }
    }
}

void Soak::take(const std::string& message, Heard& heard) {
    std::istringstream in(message);
    std::string word, path;
    uint64_t hash = 0;
    in >> word;
    // The path is the whole rest of the line, since it may contain spaces that >> would stop at.
    if (word == "saved" || word == "writing") std::getline(in >> hash >> std::ws, path);
    if (word == "step") {
        in >> heard.step;
        ++figures_.steps;
    } else if (word == "line") {
        heard.lines.push_back(message.substr(5));
        if (message.rfind("line clock ", 0) == 0) ++figures_.clockJumps;
    } else if (word == "saved") {
        heard.saved[path] = hash;
        // The version on its way has arrived. An entry that remains in writing at the end belongs
        // to a save that was cut short.
        heard.writing.erase(path);
        heard.whole[path] = true;
    } else if (word == "writing") {
        heard.writing[path] = hash;
        heard.whole[path] = false;
    } else if (word == "purchase") {
        ++figures_.purchases;
    } else if (word == "reset") {
        // Versions from before the reset no longer have to be on disk. The message comes ahead of
        // the tap, so saves made by the reset are entered after this.
        heard.reset = true;
        heard.saved.clear();
        heard.writing.clear();
        heard.whole.clear();
        ++figures_.resets;
    } else if (word == "fail") {
        heard.failure = message.substr(5);
        // An invariant's text explains itself, so run leaves the game's log out of the report.
        heard.broken = true;
    } else if (word == "end") {
        long kilobytes = 0;
        in >> heard.endTicks >> heard.played >> kilobytes;
        figures_.peakKilobytes = std::max(figures_.peakKilobytes, kilobytes);
        heard.ended = true;
    }
}

// How the life ended, against how it was meant to; empty when as planned.
std::string Soak::outcome(const LifePlan& plan, const Heard& heard, int status) {
    const std::string during =
        heard.step < 0 ? " while starting" : " in step " + std::to_string(heard.step);
    if (heard.timedOut) return "no answer" + during + " within its time: a hang";
    if (WIFSIGNALED(status)) {
        if (WTERMSIG(status) == SIGKILL && heard.ended && plan.end != LifeEnd::Quit) {
            ++figures_.kills;
            return {};
        }
        return "the game died of " + signalName(WTERMSIG(status)) + during;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 0 && heard.ended) {
        ++figures_.quits;
        return {};
    }
    if (code == 4) return "the game did not start";
    return "the game exited with " + std::to_string(code) + during +
           " (a sanitizer's report ends so)";
}

// What the next start will find: the last version each file was saved in, whole and sound.
std::string Soak::checkFiles(const Heard& heard) {
    if (heard.reset) {
        marks_ = Marks{};
        expected_.clear();
        whole_.clear();
    }
    for (const auto& [path, hash] : heard.saved) expected_[path] = hash;
    for (const auto& [path, whole] : heard.whole) whole_[path] = whole;
    for (const auto& [path, whole] : whole_)
        if (Findings left = whole ? checkNothingBeside(path) : Findings{}; !left.empty())
            return left.front();
    for (const auto& [path, hash] : expected_) {
        auto bytes = pt::readFile(path);
        if (!bytes) return path + " is gone after the life that saved it";
        // A life stopped in a save on another thread may have replaced the file without telling.
        auto pending = heard.writing.find(path);
        const uint64_t found = bytesHash(*bytes);
        if (found != hash && (pending == heard.writing.end() || pending->second != found))
            return path + " is not the version last saved";
        expected_[path] = found;
    }
    auto text = pt::readFile(savePath_);
    if (!text) return {};
    Findings found = checkSave(*text, marks_, "the save file after the restart");
    return found.empty() ? std::string() : found.front();
}

int Soak::failed(const std::string& why, const Heard& heard, bool showLog) {
    err_ << "soak: FAILED in life " << figures_.lives << " (seed " << options_.seed << ", "
         << options_.hours << " hours): " << why << "\n";
    if (!damage_.what.empty())
        err_ << "the life started on damaged files: " << damage_.what << "\n";
    if (showLog) err_ << "the game's last words:\n" << lastLines(folders_.log, 40);
    const size_t from = heard.lines.size() > kShownLines ? heard.lines.size() - kShownLines : 0;
    err_ << "the steps of this life";
    if (from) err_ << " (the last " << kShownLines << " of " << heard.lines.size() << " lines)";
    err_ << ", from the start on the data it found:\n";
    for (size_t i = from; i < heard.lines.size(); ++i) err_ << "  " << heard.lines[i] << "\n";
    err_ << "again: plumtik-soak --seed " << options_.seed << " --hours " << options_.hours << "\n"
         << "kept in " << folders_.work.string() << ": the life's script " << folders_.script
         << ", its log " << folders_.log << ", the data it started on "
         << (folders_.lifeStart / "data").string() << "\n";
    return 1;
}

int Soak::run() {
    const auto began = Clock::now();
    folders_.work = options_.work.empty()
                        ? fs::temp_directory_path() / ("plumtik-soak-" + std::to_string(::getpid()))
                        : fs::path(options_.work);
    std::error_code ec;
    fs::remove_all(folders_.work, ec);
    folders_.data = folders_.work / "data";
    folders_.lifeStart = folders_.work / "life-start";
    folders_.life = {folders_.data.string(),
                     (folders_.work / "cache").string(),
                     (folders_.work / "pictures").string(),
                     (folders_.work / "music").string(),
                     options_.assets,
                     options_.game,
                     options_.build ? options_.build : plumtik::SceneBuilder(buildGameScene)};
    folders_.log = (folders_.work / "life.log").string();
    folders_.script = (folders_.work / "life.txt").string();
    DataManager::configure({folders_.life.data, folders_.life.cache});
    savePath_ = DataManager::Instance().savePath();

    const double target = options_.hours * 3600;
    while (figures_.playedSeconds + figures_.awaySeconds < target) {
        damage();
        LifePlan plan = nextPlan();
        prepareLife();
        Heard heard = live(plan);
        ++figures_.lives;
        if (!heard.failure.empty()) return failed(heard.failure, heard, !heard.broken);
        if (std::string why = checkFiles(heard); !why.empty()) return failed(why, heard, false);
        if (std::string why = checkVictim(); !why.empty()) return failed(why, heard, false);
        const double away = awayFor();
        figures_.playedSeconds += heard.played;
        figures_.awaySeconds += away;
        clock_ = heard.endTicks + int64_t(away * pt::kTicksPerSecond);
        const double reached = figures_.playedSeconds + figures_.awaySeconds;
        if (reached >= nextProgress_ && reached < target) {
            nextProgress_ += 3600;
            figures_.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
            out_ << describe(options_, figures_) << std::endl;
        }
    }
    figures_.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (options_.work.empty()) fs::remove_all(folders_.work, ec);
    return 0;
}

}  // namespace

int runSoak(const SoakOptions& options, SoakFigures& figures, std::ostream& out,
            std::ostream& err) {
    return Soak(options, figures, out, err).run();
}

std::string describe(const SoakOptions& options, const SoakFigures& f) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(1);
    line << "soak: seed " << options.seed << ", " << (f.playedSeconds + f.awaySeconds) / 3600
         << " virtual hours (" << f.playedSeconds / 3600 << " played, " << f.awaySeconds / 3600
         << " away): " << f.steps << " steps, " << f.lives << " lives (" << f.kills << " kills, "
         << f.quits << " quits), " << f.clockJumps << " clock jumps, " << f.purchases
         << " purchases, " << f.resets << " data resets";
    if (f.damaged) line << ", " << f.damaged << " starts on damaged files";
    if (f.peakKilobytes) line << ", the game at most " << f.peakKilobytes / 1024 << " MB";
    line << ", " << f.wallSeconds << " s";
    return line.str();
}

}  // namespace soak
