#pragma once
// The bubble toy played through the script driver on a prepared save: the shop
// opened from the table, the toy's page opened from the shop.
#include <string>

#include "../e2e_table/TablePlay.h"
#include "toy/Toy.h"

// The toy's page and its controls.
inline const std::string kPage = "Shop/Toy";
inline std::string onPage(const std::string& name) {
    return kPage + "/" + name;
}
inline const std::string kOffer = onPage("gamebutton2");
inline const std::string kStart = onPage("ChallInfo/Window/gamebutton");
inline const std::string kPractice = onPage("justbutton");

class ToyPlay : public TablePlay {
protected:
    static GameData recordWith(int coins, const char* language = "Eng") {
        GameData r = newGameRecord();
        r.Tutorial = true;
        r.Language = language;
        r.Coin = coins;
        return r;
    }

    // Past the opening, the shop in front, the toy's page shown.
    nlohmann::json openToy(const GameData& record) {
        prepare(record);
        step("wait 3.2\ntap UI/Navigation/ShopButton");
        session->scene().find(kPage)->setActive(true);
        return step("wait 0.1");
    }

    pt::Scene& scene() { return session->scene(); }
    Toy& toy() { return *scene().find(kPage)->get<Toy>(); }
    // The sheet taking taps: the one shown whose bubbles are live.
    int current() {
        for (int n = 1; n <= 5; ++n) {
            pt::Object* sheet = toy().toyObject(n);
            if (sheet->activeInHierarchy() && sheet->child(0)->get<pt::Button>()->enabled) return n;
        }
        return 0;
    }
    static std::string sheet(int n) { return onPage("Sheets/Toy" + std::to_string(n)); }
    static std::string label(const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["label"];
    }
    static std::string bubble(int n, int k) { return sheet(n) + "/Bubble" + std::to_string(k); }
    // Taps on bubbles first .. last of sheet n.
    static std::string taps(int n, int first, int last) {
        std::string lines;
        for (int k = first; k <= last; ++k) lines += "tap " + bubble(n, k) + "\n";
        return lines;
    }
};
