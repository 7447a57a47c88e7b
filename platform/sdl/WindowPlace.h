#pragma once
// Where the window stood when it last closed: its size and position as a
// window (kept while it is full screen) and whether it was full screen. A small
// file of its own in the data folder, so that a new game or a data reset, which
// empty the preferences, leave the window where the player put it.
#include <optional>
#include <string>

namespace pt {

struct WindowPlace {
    int width = 540, height = 960;
    bool placed = false;  // x and y hold a position; else the window is centred
    int x = 0, y = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// The largest side a window is opened with, the command line's --size included.
constexpr int kLargestWindowSide = 8192;

// A display's usable area, in the desktop's pixels.
struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};
// The place as it can open on that display: a size larger than the area (or than
// kLargestWindowSide) scaled down to fit, keeping its shape, and then moved onto
// the area where part of it would stand beside it. A place that fits is left as it is.
WindowPlace fitToDisplay(WindowPlace place, const DisplayArea& area);

// "window.json" in the data folder.
std::string windowPlaceFile(const std::string& dataFolder);
// nullopt when there is no file or it does not hold a sane place (a size from
// 64 to 16384 pixels a side, a position within 10^6 pixels).
std::optional<WindowPlace> readWindowPlace(const std::string& path);
bool writeWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace pt
