#pragma once
// One function for every diagnostic line of the game: a log file for a player's
// window (their terminal is not the game's to fill), stderr otherwise, and kept in
// memory too so that a scripted run can dump what was said.
#include <string>
#include <string_view>
#include <vector>

namespace pt {

// The lines kept for the dump: the last few thousand, so that a game left
// running for days keeps its memory flat.
constexpr size_t kKeptLogLines = 4000;

void log(std::string_view line);

// A log file grows to this, then is moved to PATH.1 (replacing the older one).
constexpr long kLogFileBytes = 1 << 20;
// From now on lines go to this file, appended, instead of stderr. It is opened as a
// regular file only (never through a symlink). False, with a line on stderr, when
// it cannot be opened: lines stay on stderr.
bool logToFile(const std::string& path);
// Back to stderr (the file is closed).
void logToStderr();
// The kept lines, oldest first.
std::vector<std::string> logLines();
// How many lines were logged so far, kept or not: a mark that stays true once
// old lines are dropped, unlike a count of the kept ones.
size_t logCount();
// The kept lines logged after the mark, oldest first.
std::vector<std::string> logLinesSince(size_t mark);

// Says a line only the first time this key is seen (unknown mixer names and the like).
void logOnce(std::string_view key, std::string_view line);

}  // namespace pt
