// Screenshots kept in the build folder (shots/) to be looked at: a book page half
// collected, the item view, the card page scrolled to the middle, a card turning
// and the popup in Korean.
#include "../e2e_table/TablePlay.h"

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

    shoot("wait 3.2\ntap UI/Navigation/CollectButton\nwait 0.3", "collect-book-Kor.png");
    shoot("tap Collection/Book/collector/B01/D02\nwait 0.3", "collect-view-Kor.png");
    const pt::Picture before = shoot("tap Collection/ItemView/Window/Close\ntap Collection/Book/CardButton\nwait 0.3",
                                     "collect-cards-top.png");
    // Edge-on a quarter of a second into the turn, its front just taken.
    const pt::Picture turning = shoot("tap " + list + "/D07_card/Turn\nwait 0.25", "collect-card-turning.png");
    EXPECT_NE(before.pixels, turning.pixels);
    shoot("wait 1\nscroll Collection/CardPage/Scroll 4300\nwait 0.6", "collect-cards-middle.png");
    shoot("tap " + list + "/D37_card\nwait 0.3", "collect-popup-Kor.png");
}
