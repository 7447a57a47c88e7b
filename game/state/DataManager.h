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
    static DataManager& Instance();

    const std::string GameDataFileName = "plumtikdata.json";

    GameData& gameData();
    void LoadGameData();
    void SaveGameData();

    // Where the save file lives: the data folder's path with the name appended directly.
    std::string savePath() const;
    bool hasRecord() const { return record_.has_value(); }

    // Set once at start-up (and by tests) before the first load.
    static void configure(const pt::AppFolders& folders);
    static pt::Prefs& prefs();
    static const pt::AppFolders& folders();
    // Drops the record and the preference store from memory (tests, data reset).
    static void reset();

private:
    void StarterSet();
    std::optional<GameData> record_;
};
