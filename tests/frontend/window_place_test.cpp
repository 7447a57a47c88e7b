// The window's remembered place: written and read back, and a file that holds
// no sane place is no place at all (the window opens as on a first run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/WindowPlace.h"

using namespace pt;

namespace {

// The process id in the folder name keeps test programs running side by side out of each other's
// files. Callers remove the file's parent folder when done, so each test asks for the file anew.
std::string scratchFile() {
    auto dir =
        std::filesystem::temp_directory_path() / ("plumtik-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return windowPlaceFile(dir.string());
}

}  // namespace

TEST(WindowPlace, WhatIsWrittenIsReadBack) {
    const std::string file = scratchFile();
    // The values are width, height, whether there is a position, x, y and fullscreen. The negative
    // x checks that a window partly off the left edge keeps its place.
    for (const WindowPlace& place :
         {WindowPlace{720, 1280, true, -30, 40, false}, WindowPlace{400, 700, false, 0, 0, true}}) {
        ASSERT_TRUE(writeWindowPlace(file, place));
        EXPECT_EQ(readWindowPlace(file), place);
    }
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}

TEST(WindowPlace, AFileWithoutASanePlaceIsNone) {
    struct Case {
        const char* text;
        std::optional<WindowPlace> place;
    };
    // A missing, non-integer or out-of-range width or height rejects the whole file. The other
    // fields fail on their own: x without y drops both and leaves them 0, and a fullscreen that is
    // not a boolean counts as false while the position is kept.
    const Case cases[] = {
        {"", std::nullopt},
        {"not json", std::nullopt},
        {"[540, 960]", std::nullopt},
        {R"({"width": 540})", std::nullopt},
        {R"({"width": 540, "height": "960"})", std::nullopt},
        {R"({"width": 540.5, "height": 960})", std::nullopt},
        {R"({"width": 10, "height": 960})", std::nullopt},
        {R"({"width": 540, "height": 99999})", std::nullopt},
        {R"({"width": 540, "height": -960})", std::nullopt},
        // A size alone is centred; a position needs both numbers, within reason.
        {R"({"width": 500, "height": 900})", WindowPlace{500, 900, false, 0, 0, false}},
        {R"({"width": 500, "height": 900, "x": 12})", WindowPlace{500, 900, false, 0, 0, false}},
        {R"({"width": 500, "height": 900, "x": 12, "y": 3000000})",
         WindowPlace{500, 900, false, 0, 0, false}},
        {R"({"width": 500, "height": 900, "x": 12, "y": 34, "fullscreen": "yes"})",
         WindowPlace{500, 900, true, 12, 34, false}},
        {R"({"width": 500, "height": 900, "fullscreen": true})",
         WindowPlace{500, 900, false, 0, 0, true}},
    };
    const std::string file = scratchFile();
    for (const Case& c : cases) {
        // The temporary stream truncates the old text and closes at the end of this statement, so
        // the whole text is on disk before it is read.
        std::ofstream(file) << c.text;
        EXPECT_EQ(readWindowPlace(file), c.place) << c.text;
    }
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    EXPECT_EQ(readWindowPlace(file), std::nullopt) << "no file";
}
