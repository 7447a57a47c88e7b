// The game's data files when something other than a regular file stands under
// their names: none hangs the game or reads without end; each is a damaged file,
// set aside with one log line, and the game goes on with what a missing one gives.
#include <sys/stat.h>

#include <functional>

#include "StateFixture.h"
#include "platform/Log.h"
#include "platform/sdl/WindowPlace.h"
#include "table/PresetStore.h"

namespace fs = std::filesystem;

TEST_F(StateTest, ADataFileThatIsNotARegularFileIsSetAsideWithOneLine) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's files make no FIFOs or devices";
#endif
    struct File {
        const char* what;
        std::string path;
        const char* aside;
        std::function<bool()>
            startsAfresh;  // loads it, true when the game got the missing file's defaults
    };
    const File files[] = {
        {"the save", savePath(), ".unreadable", [&] { return restart() == newGameRecord(); }},
        {"the preferences", folders.data + "/prefs.json", ".unreadable",
         [&] {
             DataManager::reset();
             return DataManager::prefs().all().empty();
         }},
        {"the presets", presetsPath(folders.data), ".damaged",
         [&] {
             const PresetSlots presets = loadPresets(presetsPath(folders.data));
             return !presets[0] && !presets[1] && !presets[2];
         }},
        {"the window's place", pt::windowPlaceFile(folders.data), ".damaged",
         [&] { return !pt::readWindowPlace(pt::windowPlaceFile(folders.data)); }},
    };
    struct Thing {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Thing things[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a file over the cap",
         [](const std::string& p) {
             ASSERT_TRUE(pt::writeFileAtomic(p, "{}"));
             fs::resize_file(p, pt::kMaxDataFileBytes + 1);
         }},
    };
    for (const File& file : files) {
        for (const Thing& thing : things) {
            SCOPED_TRACE(std::string(file.what) + " is " + thing.what);
            std::error_code ec;
            fs::remove_all(file.path, ec);
            thing.make(file.path);
            const size_t mark = pt::logCount();
            EXPECT_TRUE(file.startsAfresh());
            int lines = 0;
            for (const std::string& line : pt::logLinesSince(mark))
                lines += line.find(file.path) != std::string::npos;
            EXPECT_EQ(lines, 1) << "one log line names it";
            EXPECT_TRUE(fs::exists(fs::symlink_status(file.path + file.aside, ec))) << "kept aside";
            EXPECT_FALSE(fs::exists(fs::symlink_status(file.path, ec))) << "its place is free";
            fs::remove_all(file.path + file.aside, ec);
            DataManager::reset();
        }
    }
}
