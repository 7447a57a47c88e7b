/*
 * Writes each line to stderr and keeps the newest in a bounded queue beside a running total; one
 * mutex guards these and the keys already said.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace pt {
namespace {
std::mutex mutex;
std::deque<std::string>& lines() {
    static std::deque<std::string> kept;
    return kept;
}
size_t total = 0;
std::set<std::string, std::less<>>& onceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(mutex);
    lines().emplace_back(line);
    ++total;
    if (lines().size() > kKeptLogLines) lines().pop_front();
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

std::vector<std::string> logLines() {
    std::lock_guard lock(mutex);
    return {lines().begin(), lines().end()};
}

size_t logCount() {
    std::lock_guard lock(mutex);
    return total;
}

std::vector<std::string> logLinesSince(size_t mark) {
    std::lock_guard lock(mutex);
    // With total 5000, mark 4990 asks for 10 lines. The inner min keeps a mark beyond the total
    // from wrapping; the outer one stops at what is kept.
    const size_t after = std::min(total - std::min(mark, total), lines().size());
    return {lines().end() - std::ptrdiff_t(after), lines().end()};
}

void logOnce(std::string_view key, std::string_view line) {
    {
        std::lock_guard lock(mutex);
        if (onceKeys().count(key)) return;
        onceKeys().emplace(key);
    }
    // log takes the same non-recursive mutex, so the lock above must end first.
    log(line);
}

}  // namespace pt
