#include "Life.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "Player.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "platform/Storage.h"
#include "shell/TimeChecker.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace soak {

namespace {

// A gesture's effect on the record: the balance and the copies ever obtained.
struct Tally {
    int coin = 0, obtained = 0;
};

// The most memory this process has held, from the kernel's count.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    // The line looks like "VmHWM:   204800 kB": atol skips the blanks after the six characters of
    // the label and stops at the unit, giving 204800.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    // With 0 from each life, describe leaves the memory out of its line.
    return 0;
}

// A gesture may buy a pack or reset the data, so runCommand hands it to runGesture and holds the
// other kinds to an unchanged number of copies.
bool isGesture(const plumtik::Command& c) {
    using K = plumtik::Command::Kind;
    return c.kind == K::Tap || c.kind == K::Drag || c.kind == K::Scroll;
}

class Life {
public:
    Life(const LifePlan& plan, const LifeSetup& setup, int fd)
        : plan_(plan), setup_(setup), fd_(fd) {}
    [[noreturn]] void run();

private:
    void say(const std::string& line);
    [[noreturn]] void fail(const std::string& why);
    void require(const Findings& found);
    std::string ending();
    [[noreturn]] void kill();
    [[noreturn]] void quit();

    void start();
    void play(int index, const std::string& text);
    void runCommand(const plumtik::Command& c, long step);
    void runGesture(const plumtik::Command& c, long step);
    void onReplace(const std::string& path, const std::string& bytes, pt::ReplaceStage stage);
    void checkAfterStep();
    void checkEverything(const std::string& when);
    ChargerView chargerOnDisk() const;
    template <class Run>
    void watchBooking(Run&& run, const std::string& where);

    GameData& record() { return DataManager::Instance().gameData(); }
    pt::Scene& scene() { return session_->scene(); }

    const LifePlan plan_;
    const LifeSetup setup_;
    const int fd_;
    std::unique_ptr<plumtik::Session> session_;
    std::string savePath_, prefsPath_;
    Marks fileMarks_, memoryMarks_;
    // The watcher also hears files that the game writes on threads of its own (the capture).
    std::mutex watched_;
    const std::thread::id playing_ = std::this_thread::get_id();
    std::set<std::string> cleanlySaved_;
    std::vector<Tally> savedInGesture_;
    bool inGesture_ = false;
    std::vector<ChargerView>
        bookingWrites_;    // what each write of the save or the preferences leaves
    int peakBalance_ = 0;  // the most the balance has held in this life
    std::optional<pt::ReplaceStage> killAt_;
};

// Writes straight to the descriptor with no buffer in between, so a line said just before a
// SIGKILL still reaches the soak.
void Life::say(const std::string& line) {
    const std::string out = line + "\n";
    // write may take only part of the line; the loop goes on behind what was taken.
    for (size_t done = 0; done < out.size();) {
        ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
        if (n <= 0) std::_Exit(5);  // the soak is gone
        done += size_t(n);
    }
}

// Leaves by _Exit, which runs no destructors, so closing the session adds no further save to the
// state that broke the rule.
void Life::fail(const std::string& why) {
    say("fail " + why);
    std::_Exit(3);
}

void Life::require(const Findings& found) {
    if (!found.empty()) fail(found.front());
}

std::string Life::ending() {
    return "end " + std::to_string(scene().clock().nowTicks()) + " " +
           std::to_string(scene().time()) + " " + std::to_string(peakKilobytes());
}

void Life::kill() {
    say(ending());
    ::kill(::getpid(), SIGKILL);
    std::_Exit(6);  // never reached
}

// The game closes as it would: what it still writes on the way out is watched too.
void Life::quit() {
    const std::string end = ending();
    session_.reset();
    // Removed only after the session is gone, because its closing saves must still be heard.
    pt::watchReplacements({});
    say(end);
    std::exit(0);
}

void Life::start() {
    plumtik::Options options;
    options.headless = true;
    options.dataDir = setup_.data;
    options.cacheDir = setup_.cache;
    options.picturesDir = setup_.pictures;
    options.musicDir = setup_.music;
    options.executable = setup_.game;
    options.seed = plan_.seed;
    fileMarks_ = memoryMarks_ = plan_.marks;
    pt::watchReplacements([this](const std::string& path, const std::string& bytes,
                                 pt::ReplaceStage stage) { onReplace(path, bytes, stage); });
    // Where the game will keep them (DataManager), watched from its first write on.
    savePath_ = setup_.data + DataManager::Instance().GameDataFileName;
    prefsPath_ = setup_.data + "/prefs.json";
    watchBooking(
        [&] {
            try {
                session_ = std::make_unique<plumtik::Session>(options, setup_.assets, setup_.build);
            } catch (const std::exception& e) {
                std::cerr << "soak: the game did not start: " << e.what() << "\n";
                std::_Exit(4);
            }
        },
        "at the start");
    // The phone's clock goes on from where the soak has it, and with game time.
    const int64_t begin = plan_.clockStart;
    pt::Scene& s = scene();
    s.clock().setSource(
        [begin, &s] { return begin + std::llround(s.time() * pt::kTicksPerSecond); });
    savePath_ = DataManager::Instance().savePath();
    prefsPath_ = DataManager::prefs().path();
    checkEverything("at the start");
}

void Life::run() {
    start();
    // The player's seed differs from the game's, so that the two do not draw the same sequence.
    Player player(plan_.seed ^ 0x9e3779b97f4a7c15ull);
    for (int i = 0; i < plan_.steps; ++i) {
        play(i, player.next(scene()));
        if (session_->quitting()) quit();  // the game quit by itself (the data reset does)
        if (plan_.playSeconds > 0 && scene().time() >= plan_.playSeconds) quit();
    }
    // A life of no steps ends as it started.
    if (plan_.end == LifeEnd::Quit) quit();
    // Also the end of a last step that gave no occasion for its planned kill: a lone clock jump
    // has neither gesture nor wait, and a step may pass without a save.
    kill();
}

void Life::play(int index, const std::string& text) {
    const long step = plan_.firstStep + index;
    std::string error;
    auto commands = plumtik::parseScript(text, error);
    if (!commands) fail("step " + std::to_string(step) + " is not a script: " + error);
    double seconds = 0;
    for (const plumtik::Command& c : *commands)
        if (c.kind == plumtik::Command::Kind::Wait) seconds += c.number;
    say("step " + std::to_string(step) + " " + std::to_string(seconds));
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        say("line " + text.substr(at, end - at));
        at = end + 1;
    }
    const bool last = index + 1 == plan_.steps;
    if (last && (plan_.end == LifeEnd::KillAtWrite || plan_.end == LifeEnd::KillAtReplace)) {
        std::lock_guard lock(watched_);
        killAt_ = plan_.end == LifeEnd::KillAtWrite ? pt::ReplaceStage::Written
                                                    : pt::ReplaceStage::Replaced;
    }
    for (plumtik::Command c : *commands) {
        if (last && plan_.end == LifeEnd::KillInWait && c.kind == plumtik::Command::Kind::Wait) {
            c.number *= plan_.endFraction;
            runCommand(c, step);
            kill();
        }
        runCommand(c, step);
        if (last && plan_.end == LifeEnd::KillAfterGesture && isGesture(c)) kill();
    }
    checkAfterStep();
    if (plan_.drawSteps) session_->screen().draw(scene().root());
    if ((index + 1) % 100 == 0) checkEverything("after step " + std::to_string(step));
    if (last && plan_.end == LifeEnd::Quit) {
        plumtik::runScript(*session_, "quit\n", std::cerr);
        quit();
    }
}

void Life::runCommand(const plumtik::Command& c, long step) {
    const int obtained = obtainedTotal(record());
    if (isGesture(c)) {
        watchBooking([&] { runGesture(c, step); }, "in step " + std::to_string(step));
        return;
    }
    watchBooking(
        [&] {
            if (plumtik::runScript(*session_, std::vector<plumtik::Command>{c}, std::cerr) != 0)
                fail("step " + std::to_string(step) + " failed as a script line");
        },
        "in step " + std::to_string(step));
    if (obtainedTotal(record()) != obtained)
        fail("copies obtained went from " + std::to_string(obtained) + " to " +
             std::to_string(obtainedTotal(record())) + " with no pack bought, in step " +
             std::to_string(step));
}

// A pack bought in a tap takes one coin and records one item, and any save made
// on the way holds both or neither: a game killed there loses no coin.
void Life::runGesture(const plumtik::Command& c, long step) {
    pt::Object* target = scene().find(c.text);
    const bool reset = target && resetsData(*target);
    if (reset) {
        // A new game begins: its own marks from nothing.
        fileMarks_ = memoryMarks_ = Marks{};
        say("reset");
    }
    const Tally before{record().Coin, obtainedTotal(record())};
    savedInGesture_.clear();
    inGesture_ = true;
    const int result = plumtik::runScript(*session_, std::vector<plumtik::Command>{c}, std::cerr);
    inGesture_ = false;
    if (result != 0) fail("step " + std::to_string(step) + " failed as a script line");
    if (reset) return;
    const Tally after{record().Coin, obtainedTotal(record())};
    const std::string in = " in step " + std::to_string(step);
    if (after.obtained == before.obtained) return;
    if (after.obtained != before.obtained + 1)
        fail("one tap added " + std::to_string(after.obtained - before.obtained) + " copies" + in);
    if (after.coin != before.coin - 1)
        fail("a pack bought took " + std::to_string(before.coin - after.coin) + " coins" + in);
    for (const Tally& saved : savedInGesture_) {
        const bool untouched = saved.coin == before.coin && saved.obtained == before.obtained;
        const bool bought = saved.coin == before.coin - 1 && saved.obtained == before.obtained + 1;
        if (!untouched && !bought)
            fail("a save during a purchase holds " + std::to_string(before.coin - saved.coin) +
                 " coin(s) spent and " + std::to_string(saved.obtained - before.obtained) +
                 " item(s) recorded" + in);
    }
    say("purchase");
}

ChargerView Life::chargerOnDisk() const {
    return chargerViewOf(pt::readFile(savePath_).value_or(""),
                         pt::readFile(prefsPath_).value_or(""));
}

// Runs a command (or the start) and, when the charger booked in it and nothing
// else moved the balance (the booked amount is what its label shows), holds every
// pair of files that a kill could have left meanwhile to before or after the booking.
template <class Run>
void Life::watchBooking(Run&& run, const std::string& where) {
    const ChargerView before = chargerOnDisk();
    {
        std::lock_guard lock(watched_);
        bookingWrites_.clear();
    }
    run();
    const ChargerView after = chargerOnDisk();
    pt::Object* charger = scene().find("UI/Charger");
    auto* checker = charger ? charger->get<TimeChecker>() : nullptr;
    if (!checker || !checker->PlusT || after.period == before.period) return;
    if (checker->PlusT->text != "+" + std::to_string(after.coin - before.coin)) return;
    std::lock_guard lock(watched_);
    Findings found = checkBookingWrites(bookingWrites_, before, after);
    if (!found.empty()) fail(found.front() + " " + where);
}

void Life::onReplace(const std::string& path, const std::string& bytes, pt::ReplaceStage stage) {
    std::lock_guard lock(watched_);
    if (stage == pt::ReplaceStage::Replaced && std::this_thread::get_id() == playing_) {
        if (path == savePath_)
            bookingWrites_.push_back(chargerViewOf(bytes, pt::readFile(prefsPath_).value_or("")));
        if (path == prefsPath_)
            bookingWrites_.push_back(chargerViewOf(pt::readFile(savePath_).value_or(""), bytes));
    }
    if (path == savePath_ && stage == pt::ReplaceStage::Written) {
        // Every version a crash could leave behind.
        GameData saved;
        require(checkSave(bytes, fileMarks_, "the save file", &saved));
        if (inGesture_) savedInGesture_.push_back({saved.Coin, obtainedTotal(saved)});
        peakBalance_ = std::max(peakBalance_, saved.Coin);
    }
    const std::string hash = std::to_string(bytesHash(bytes));
    if (stage != pt::ReplaceStage::Replaced) {
        cleanlySaved_.erase(path);
        say("writing " + hash + " " + path);
    } else {
        cleanlySaved_.insert(path);
        say("saved " + hash + " " + path);
    }
    // Only the game's own saves, whose moment the seed decides, end a life.
    if (killAt_ == stage && std::this_thread::get_id() == playing_) kill();
}

void Life::checkAfterStep() {
    pt::Object* ui = scene().find("UI");
    // With the UI missing or inactive, title stays null and the counter is not checked.
    auto* title = ui && ui->activeInHierarchy() ? ui->get<TitleManager>() : nullptr;
    peakBalance_ = std::max(peakBalance_, record().Coin);
    if (title && title->CoinText) require(checkCoinDisplay(title->CoinText->text, peakBalance_));
    if (record().Coin < 0) fail("the balance in memory is " + std::to_string(record().Coin));
}

void Life::checkEverything(const std::string& when) {
    if (auto text = pt::readFile(savePath_))
        require(checkSave(*text, fileMarks_, "the save file " + when));
    if (DataManager::Instance().hasRecord()) {
        require(checkRecord(record()));
        require(checkMarks(record(), memoryMarks_, "the record in memory " + when));
    }
    std::lock_guard lock(watched_);
    for (const std::string& path : cleanlySaved_) require(checkNothingBeside(path));
}

}  // namespace

void playLife(const LifePlan& plan, const LifeSetup& setup, int reportFd) {
    static Life life(plan, setup, reportFd);  // one per process, to its end
    life.run();
}

uint64_t bytesHash(const std::string& bytes) {
    return std::hash<std::string>{}(bytes);
}

}  // namespace soak
