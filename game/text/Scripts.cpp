#include "text/Scripts.h"

#include <algorithm>

#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "text/TextTables.h"

namespace {

const std::string& currentLanguage() {
    return DataManager::Instance().gameData().Language;
}

// An empty answer means nothing was found: the holder keeps its last text.
const std::string& keepOrTake(std::string& holder, std::string_view found) {
    if (!found.empty()) holder = found;
    return holder;
}

bool listed(const std::vector<std::string>* list, const std::string& code) {
    return list && std::find(list->begin(), list->end(), code) != list->end();
}

}  // namespace

std::string Scripts::ItemName(std::string code) {
    return keepOrTake(nameofitem, text::itemName(code, currentLanguage()));
}

std::string Scripts::PackName(std::string code) {
    const std::string& lang = currentLanguage();
    if (code == "B00" || code == "C00") keepOrTake(nameofpack, text::numberedPackName(0, lang));
    // Every list is tested, so a code listed twice takes the higher pack.
    if (TitleManager* shell = Main ? Main->get<TitleManager>() : nullptr)
        for (int pack = 1; pack <= text::kPackCount; ++pack)
            if (listed(shell->pack(pack), code))
                keepOrTake(nameofpack, text::numberedPackName(pack, lang));
    return nameofpack;
}

std::string Scripts::CardInfo(std::string name, std::string type) {
    const std::string& lang = currentLanguage();
    std::string_view found = text::cardField(name, type, lang);
    // A field that the card does not have is absent from the blank card too.
    if (found.empty()) found = text::blankCardField(type, lang);
    return keepOrTake(CardInfostring, found);
}
