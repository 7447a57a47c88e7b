#pragma once
// One function for every diagnostic line of the game: stderr on the desktop,
// kept in memory too so that a scripted run can dump what was said.
#include <string>
#include <string_view>
#include <vector>

namespace pt {

// The lines kept for the dump: the last few thousand, so that a game left
// running for days keeps its memory flat.
constexpr size_t kKeptLogLines = 4000;

void log(std::string_view line);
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
