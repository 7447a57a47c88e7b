#include "shell/TitleManager.h"

#include "state/Catalogue.h"

std::vector<std::string>* TitleManager::pack(int n) {
    std::vector<std::string>* packs[kPackCount] = {&Pack01, &Pack02, &Pack03, &Pack04,
                                                   &Pack05, &Pack06, &Pack07, &Pack08,
                                                   &Pack09, &Pack10, &Pack11, &Pack12};
    return n >= 1 && n <= kPackCount ? packs[n - 1] : nullptr;
}

void TitleManager::onCreate() {
    // Step 3 of the shell's creation-time work: the catalogue, pack 1 first.
    for (int n = 1; n <= kPackCount; ++n) *pack(n) = packCodes(n);
}
