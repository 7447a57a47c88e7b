#pragma once
// The single owner of the saved record. The first use of gameData() loads the
// save file, or makes a new record with the starter set.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Storage.h"
#include "state/GameData.h"

class DataManager : public pt::ComponentOf<DataManager> {
public:
    // The one manager, on its own holder object "savedata" outside every scene.
    static DataManager& Instance();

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

private:
    void StarterSet();
    void startNewRecord();
    std::optional<GameData> record_;
};
