#pragma once
// Puts one of a text's three languages on a label, by the rule every page
// follows: a code other than "Kor", "Eng" and "Jpn" leaves the label as it is.
#include <string>

#include "platform/Ui.h"
#include "text/Language.h"

namespace text {

inline void setIn(pt::Label* label, const std::string& lang, const Localized& texts) {
    if (!label) return;
    if (auto l = languageOf(lang)) label->text = std::string(texts.in(*l));
}

}  // namespace text
