#pragma once
// The title shell. For now it holds the pack catalogue that the names, the shop
// and the collection read; the shell's pages come with it later.
#include <string>
#include <vector>

#include "platform/Component.h"

class TitleManager : public pt::ComponentOf<TitleManager> {
public:
    // Empty until the shell is created, then pack n's eight codes in order.
    std::vector<std::string> Pack01, Pack02, Pack03, Pack04, Pack05, Pack06, Pack07, Pack08,
        Pack09, Pack10, Pack11, Pack12;

    // Pack n (1 to 12); nullptr for any other n.
    std::vector<std::string>* pack(int n);

    void onCreate() override;
};
