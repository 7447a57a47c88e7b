#include "state/DataManager.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Object.h"
#include "state/SaveFile.h"

// What a manager keeps besides the record: its folders, its preference store and
// the state of its files.
struct DataManager::Storage {
    bool configured = false;
    pt::AppFolders folders;
    pt::Prefs prefs;
    bool prefsOpen = false;
    // A bad save file that could not be moved aside must not be written over.
    bool keepBadFile = false;
    bool held = false;  // the data was reset: nothing is written any more
    int failedSaves = 0;
};

namespace {
// The manager that Instance() gives on this thread: a session's, while it is in use.
thread_local DataManager* current = nullptr;

std::unique_ptr<pt::Object>& holder() {
    static std::unique_ptr<pt::Object> savedata;
    return savedata;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}
}  // namespace

DataManager::DataManager() : storage_(std::make_unique<Storage>()) {}
DataManager::DataManager(const DataManager& other)
    : ComponentOf(other),
      storage_(std::make_unique<Storage>(*other.storage_)),
      record_(other.record_) {}
DataManager::~DataManager() = default;

DataManager::Storage& DataManager::storage() {
    return *Instance().storage_;
}

DataManager& DataManager::Instance() {
    if (current) return *current;
    // Without a session (tools, tests of one part), the process's own.
    static DataManager* instance = nullptr;
    if (!instance) {
        holder() = std::make_unique<pt::Object>("savedata");
        instance = holder()->add<DataManager>();
    }
    return *instance;
}

OwnRecord::OwnRecord()
    : holder_(std::make_unique<pt::Object>("savedata")), manager_(holder_->add<DataManager>()) {
    use();
}

OwnRecord::~OwnRecord() {
    if (current == manager_) current = nullptr;
}

void OwnRecord::use() {
    current = manager_;
}

void DataManager::configure(const pt::AppFolders& folders) {
    folders.ensure();
    Storage& s = storage();
    s.configured = true;
    s.folders = folders;
    reset();
}

void DataManager::reset() {
    Storage& s = storage();
    s.prefs = pt::Prefs();
    s.prefsOpen = false;
    s.keepBadFile = false;
    s.held = false;
    Instance().record_.reset();
}

void DataManager::holdWrites() {
    Storage& s = storage();
    s.held = true;
    // A store without a file keeps its keys in memory only.
    s.prefs = pt::Prefs();
    s.prefsOpen = true;
}

pt::Prefs& DataManager::prefs() {
    Storage& s = storage();
    if (!s.prefsOpen) {
        if (s.configured) s.prefs.open(s.folders.data + "/prefs.json");
        s.prefsOpen = true;
    }
    return s.prefs;
}

const pt::AppFolders& DataManager::folders() {
    return storage().folders;
}

std::string DataManager::savePath() const {
    return storage().configured ? storage().folders.data + GameDataFileName : std::string();
}

GameData& DataManager::gameData() {
    if (!record_) LoadGameData();
    return *record_;
}

void DataManager::LoadGameData() {
    const std::string path = savePath();
    const pt::FileRead read =
        path.empty() ? pt::FileRead{} : pt::readRegularFile(path, pt::kMaxDataFileBytes);
    if (path.empty() || read.missing) {
        // A new game: the charger's time and every other key start afresh too.
        prefs().deleteAll();
        pt::log("새파일");
        startNewRecord();
        return;
    }
    std::optional<ParsedSave> parsed = read.bytes ? parseSaveText(*read.bytes) : std::nullopt;
    if (!parsed) {
        // Never deleted, never written over: the player or we may still want it.
        std::string aside = pt::moveAside(path, read.bytes ? "invalid" : "unreadable");
        storage().keepBadFile = aside.empty();
        pt::log(path + " is not a readable save" +
                (read.problem.empty() ? "" : " (" + read.problem + ")") + "; " +
                (aside.empty() ? "it stays where it is" : "kept as " + aside) +
                "; a new game starts");
        // The preferences stay: the charger's time is not the save file's fault.
        startNewRecord();
        return;
    }
    pt::log("로드성공");
    if (!parsed->mended.empty()) pt::log("save file mended: " + joined(parsed->mended));
    record_ = std::move(parsed->data);
}

void DataManager::SaveGameData() {
    if (!record_) LoadGameData();
    const std::string path = savePath();
    if (path.empty()) {
        pt::logOnce("save-without-folder", "no data folder: the game is not saved");
        return;
    }
    if (storage().held) {
        pt::logOnce("save-after-reset", "not saved: the data was reset");
        return;
    }
    if (storage().keepBadFile) {
        pt::logOnce("save-over-bad-file", "not saved: " + path + " could not be moved aside");
        ++storage().failedSaves;
        return;
    }
    if (pt::writeFileAtomic(path, toSaveText(*record_)))
        pt::log("데이터저장");
    else
        ++storage().failedSaves;
}

int DataManager::failedSaves() {
    return storage().failedSaves;
}

void DataManager::startNewRecord() {
    record_ = GameData{};
    StarterSet();
}

void DataManager::StarterSet() {
    prefs().set("lang", "Kor");
    applyStarterTable(*record_);
}
