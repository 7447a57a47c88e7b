/*
 * Reads, writes and fits the window's saved place. Reading checks every number against fixed
 * limits and gives up on a bad size, while a bad position only costs the position. Fitting is a
 * separate step that needs the display's area and touches no file.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace pt {

namespace {
constexpr int kSmallest = 64, kLargest = 16384, kFarthest = 1'000'000;

bool number(const nlohmann::json& j, const char* key, int lo, int hi, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    // Compared as 64 bits before narrowing to int. A fractional number such as 540.0 is refused,
    // and on failure `out` keeps its value.
    const auto v = it->get<int64_t>();
    if (v < lo || v > hi) return false;
    out = int(v);
    return true;
}
}  // namespace

WindowPlace fitToDisplay(WindowPlace place, const DisplayArea& area) {
    const double most =
        std::min(area.width > 0 ? area.width : kLargestWindowSide, kLargestWindowSide);
    const double mostHigh =
        std::min(area.height > 0 ? area.height : kLargestWindowSide, kLargestWindowSide);
    // The tighter side decides and 1.0 keeps a window from growing: 1000 x 2000 on a 1920 x 1000
    // area gives 0.5, so 500 x 1000.
    const double scale = std::min({1.0, most / place.width, mostHigh / place.height});
    if (scale >= 1) return place;
    place.width = std::max(kSmallest, int(place.width * scale));
    place.height = std::max(kSmallest, int(place.height * scale));
    if (place.placed && area.width > 0 && area.height > 0) {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires, when the 64 pixel minimum is wider than the area.
        place.x = std::clamp(place.x, area.x, std::max(area.x, area.x + area.width - place.width));
        place.y =
            std::clamp(place.y, area.y, std::max(area.y, area.y + area.height - place.height));
    }
    return place;
}

std::string windowPlaceFile(const std::string& dataFolder) {
    return dataFolder + "/window.json";
}

std::optional<WindowPlace> readWindowPlace(const std::string& path) {
    const FileRead read = readRegularFile(path, kMaxDataFileBytes);
    if (!read.bytes) {
        // A FIFO, a folder or a link to a device is no place to keep it: set aside, as a bad save
        // is.
        if (!read.missing) {
            const std::string aside = moveAside(path, "damaged");
            log("the window's place " + path + " cannot be read (" + read.problem + ")" +
                (aside.empty() ? std::string() : "; kept as " + aside));
        }
        return std::nullopt;
    }
    // Parsing without exceptions: broken text yields a discarded value, which is no object and
    // ends in nullopt below.
    auto j = nlohmann::json::parse(*read.bytes, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    WindowPlace place;
    if (!number(j, "width", kSmallest, kLargest, place.width) ||
        !number(j, "height", kSmallest, kLargest, place.height))
        return std::nullopt;
    place.placed = number(j, "x", -kFarthest, kFarthest, place.x) &&
                   number(j, "y", -kFarthest, kFarthest, place.y);
    // x may have been stored before y failed, so both are reset.
    if (!place.placed) place.x = place.y = 0;
    auto full = j.find("fullscreen");
    place.fullscreen = full != j.end() && full->is_boolean() && full->get<bool>();
    return place;
}

bool writeWindowPlace(const std::string& path, const WindowPlace& place) {
    nlohmann::json j{
        {"width", place.width}, {"height", place.height}, {"fullscreen", place.fullscreen}};
    // Without a position the keys are left out, which reads back as not placed.
    if (place.placed) {
        j["x"] = place.x;
        j["y"] = place.y;
    }
    return writeFileAtomic(path, j.dump() + "\n");
}

}  // namespace pt
