// Screenshots kept in the build folder (shots/) to be looked at: a book page half
// collected, the item view, the card page scrolled to the middle, a card turning
// and the popup in Korean, each checked for what it shows.
#include "../e2e_table/TablePlay.h"
#include "text/TextTables.h"

class CollectLook : public TablePlay {};

TEST_F(CollectLook, TheBookTheItemViewTheCardsATurnAndThePopupInKorean) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = "Kor";
    r.BGet[1] = r.CGet[1] = 1;
    for (int d : {1, 2, 4}) r.DGet[size_t(d)] = 2;
    r.DGet[7] = 5;
    r.DGet[37] = r.DGet[38] = 5;
    r.CardList[37] = true;
    prepare(r);
    const std::string list = "Collection/CardPage/Scroll/Content";

    const std::string book = "Collection/Book", view = "Collection/ItemView/Window",
                      popup = "Collection/Popup/Window";
    auto sprite = [](const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["sprite"];
    };
    auto label = [](const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["label"];
    };

    shoot("wait 3.2\ntap UI/Navigation/CollectButton\nwait 0.3", "collect-book-Kor.png");
    nlohmann::json dump = lastDump();
    EXPECT_EQ(label(dump, book + "/PackTitle"), text::packTitle(1, "Kor"));
    // Half the first page collected: a picture for each item obtained, the blank for the others.
    for (std::string code : {"D01", "D02", "D03", "D04", "D05", "D06"}) {
        const bool got = r.DGet[size_t(std::stoi(code.substr(1)))] > 0;
        EXPECT_EQ(sprite(dump, book + "/collector/B01/" + code),
                  got ? "Col_C" + code : "Col_none01")
            << code;
    }
    shoot("tap Collection/Book/collector/B01/D02\nwait 0.3", "collect-view-Kor.png");
    dump = lastDump();
    EXPECT_EQ(sprite(dump, view + "/Picture"), "D02v");
    EXPECT_EQ(label(dump, view + "/Name"), text::itemName("D02", "Kor"));
    const pt::Picture before =
        shoot("tap Collection/ItemView/Window/Close\ntap Collection/Book/CardButton\nwait 0.3",
              "collect-cards-top.png");
    // Edge-on a quarter of a second into the turn, its front just taken.
    const pt::Picture turning =
        shoot("tap " + list + "/D07_card/Turn\nwait 0.25", "collect-card-turning.png");
    EXPECT_NE(before.pixels, turning.pixels);
    dump = lastDump();
    const nlohmann::json& card = object(dump, list + "/D07_card");
    EXPECT_EQ(card["sprite"], "D07_card") << "the front";
    EXPECT_GT(card["rotationY"], 45) << "edge-on";
    EXPECT_LT(card["rotationY"], 90) << "edge-on";
    shoot("wait 1\nscroll Collection/CardPage/Scroll 4300\nwait 0.6", "collect-cards-middle.png");
    shoot("tap " + list + "/D37_card\nwait 0.3", "collect-popup-Kor.png");
    dump = lastDump();
    EXPECT_EQ(sprite(dump, popup + "/Card"), "D37_card");
    EXPECT_EQ(label(dump, popup + "/Name"), text::cardField("D37", "name", "Kor"));
    EXPECT_EQ(label(dump, popup + "/Bubble/Line"), text::cardField("D37", "P", "Kor"));
}
