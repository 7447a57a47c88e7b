// Pack titles and the numbered pack names built from them.
#include <cstdio>

#include "text/InterfaceTexts.h"
#include "text/Language.h"
#include "text/TextTables.h"

namespace text {
namespace {

using T = InterfaceTexts;

// Index 0 is the starter pack; 1 to 12 take the interface's own pack titles.
constexpr Localized kPackTitles[kPackCount + 1] = {
    {"스타터 팩", "Starter Pack", "スタ-タ-パック"}, {T::Kor_Pack01, T::Eng_Pack01, T::Jpn_Pack01},
    {T::Kor_Pack02, T::Eng_Pack02, T::Jpn_Pack02},   {T::Kor_Pack03, T::Eng_Pack03, T::Jpn_Pack03},
    {T::Kor_Pack04, T::Eng_Pack04, T::Jpn_Pack04},   {T::Kor_Pack05, T::Eng_Pack05, T::Jpn_Pack05},
    {T::Kor_Pack06, T::Eng_Pack06, T::Jpn_Pack06},   {T::Kor_Pack07, T::Eng_Pack07, T::Jpn_Pack07},
    {T::Kor_Pack08, T::Eng_Pack08, T::Jpn_Pack08},   {T::Kor_Pack09, T::Eng_Pack09, T::Jpn_Pack09},
    {T::Kor_Pack10, T::Eng_Pack10, T::Jpn_Pack10},   {T::Kor_Pack11, T::Eng_Pack11, T::Jpn_Pack11},
    {T::Kor_Pack12, T::Eng_Pack12, T::Jpn_Pack12},
};

}  // namespace

std::string_view packTitle(int pack, std::string_view lang) {
    auto language = languageOf(lang);
    // The range check has to come before the lookup: kPackTitles holds indexes 0 to 12, so -1 or
    // 13 must never reach it.
    if (!language || pack < 0 || pack > kPackCount) return {};
    return kPackTitles[pack].in(*language);
}

std::string numberedPackName(int pack, std::string_view lang) {
    std::string_view title = packTitle(pack, lang);
    // An empty title stands for an unknown pack or language, so pack 13 gives an empty text and
    // not a bare number. Scripts::PackName then keeps its last answer.
    if (title.empty()) return {};
    // Exactly enough for two digits, the space and the closing zero: pack 3 writes "03 ". The
    // title check above has already limited pack to 0 to 12.
    char number[4];
    std::snprintf(number, sizeof number, "%02d ", pack);
    return number + std::string(title);
}

}  // namespace text
