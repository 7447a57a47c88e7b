#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace pt {
namespace {
std::mutex mutex;
std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
}
std::set<std::string, std::less<>>& onceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(mutex);
    lines().emplace_back(line);
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

std::vector<std::string> logLines() {
    std::lock_guard lock(mutex);
    return lines();
}

void logOnce(std::string_view key, std::string_view line) {
    {
        std::lock_guard lock(mutex);
        if (onceKeys().count(key)) return;
        onceKeys().emplace(key);
    }
    log(line);
}

}  // namespace pt
