#pragma once
// Line breaking for labels: at spaces, and between Chinese and Japanese
// characters (Korean breaks at spaces, as Korean text does); a word wider than
// the line breaks between its characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pt {

// The width of a piece of text in whatever unit maxWidth is in.
using MeasureText = std::function<float(std::string_view)>;

// One line (no breaks inside) cut into lines no wider than maxWidth; maxWidth <= 0
// leaves it whole. Spaces at a break are dropped.
std::vector<std::string> wrapLine(std::string_view line, float maxWidth,
                                  const MeasureText& measure);
// The same number of lines as wrapLine, as even as the breaks allow: the
// narrowest width that needs no more lines, so a last line is never left with
// a word or two ("す。") under full ones.
std::vector<std::string> wrapLineBalanced(std::string_view line, float maxWidth,
                                          const MeasureText& measure);

}  // namespace pt
