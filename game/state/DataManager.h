#pragma once
// The single owner of the saved record. The first use of gameData() loads the
// save file, or makes a new record with the starter set.
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Storage.h"
#include "state/GameData.h"

class DataManager : public pt::ComponentOf<DataManager> {
public:
    // The current manager, on its own holder object "savedata" outside every scene:
    // the one of the session in use on this thread (OwnRecord), else the process's.
    // The static operations below work on it too.
    static DataManager& Instance();

    DataManager();
    DataManager(const DataManager& other);
    ~DataManager() override;

    const std::string GameDataFileName = "plumtikdata.json";

    GameData& gameData();
    void LoadGameData();
    // Writes the whole record (loading or creating it first); atomic, so a failed
    // write leaves the previous file whole.
    void SaveGameData();

    // Where the save file lives: the data folder's path with the name appended
    // directly (beside the folder, not in it; saved games rely on this). Empty
    // while no data folder is configured: the game then runs without storage.
    std::string savePath() const;
    bool hasRecord() const { return record_.has_value(); }

    // Set once at start-up (and by tests) before the first load; creates the
    // folders, drops any record in memory and opens the preference store there.
    static void configure(const pt::AppFolders& folders);
    // The game's one preference store, "<data>/prefs.json".
    static pt::Prefs& prefs();
    static const pt::AppFolders& folders();
    // Drops the record and the preference store from memory (tests, data reset);
    // the next use reads both from their files again.
    static void reset();
    // After the data reset has deleted the files: for the rest of the run
    // nothing writes them again (the record is not saved, the preferences stay
    // in memory), so whatever is still under way as the game quits brings
    // nothing back. configure() and reset() end it.
    static void holdWrites();
    // Saves that did not reach the file since the start (the write failed, or a bad
    // file that could not be set aside may not be written over): SaveNotice tells the player.
    static int failedSaves();

private:
    struct Storage;
    static Storage& storage();  // the current manager's
    void StarterSet();
    void startNewRecord();
    std::unique_ptr<Storage> storage_;
    std::optional<GameData> record_;
};

// A record of its own, with its own folders, preferences and configuration: a
// session owns one, so that two sessions in one process (tests, the soak, a worker
// thread) never see each other's. It is the current one on this thread from its
// making and again at every use(), until it goes.
class OwnRecord {
public:
    OwnRecord();
    ~OwnRecord();
    OwnRecord(const OwnRecord&) = delete;
    OwnRecord& operator=(const OwnRecord&) = delete;
    void use();
    DataManager& manager() { return *manager_; }

private:
    std::unique_ptr<pt::Object> holder_;
    DataManager* manager_;
};
