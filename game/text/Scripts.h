#pragma once
// The text component on the title shell's object. Pages read the interface
// texts as its class-wide constants (Scripts::Kor_Tuto1, Scripts::Eng_ShopButton)
// and ask it for item, pack and card texts in the saved record's language.
//
// Each lookup writes its answer into a holder and returns the holder; a lookup
// that finds nothing (an unknown code, field or language) leaves the holder as
// the last successful lookup of its kind left it, empty at first.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "text/InterfaceTexts.h"

class Scripts : public pt::ComponentOf<Scripts>, public text::InterfaceTexts {
public:
    // The title shell's object: its TitleManager holds the pack lists that PackName searches.
    pt::Object* Main = nullptr;

private:
    std::string CardInfostring;

public:
    std::string nameofitem;
    std::string nameofpack;

    // The name of a stage, music or figurine code.
    std::string ItemName(std::string code);
    // The numbered name of the pack the code comes from ("03 Happy Kitchen"); the
    // starter items B00 and C00 come from pack "00".
    std::string PackName(std::string code);
    // One field of a figurine's card: type is "name", "B", "L", "D" or "P". A code
    // without a card gets the blank card's field.
    std::string CardInfo(std::string name, std::string type);
};
