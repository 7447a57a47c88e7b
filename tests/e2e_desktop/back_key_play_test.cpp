// The back key (Esc, a phone's AC Back) played through the script driver: over
// each popup and page it leaves the game exactly as a tap on that page's own
// back control does, mixers included; where the page's own rules hold (a pack
// opening, a challenge, the bare table) it changes nothing at all.
#include <cctype>

#include "../e2e_table/TablePlay.h"

namespace {

const std::string kShop = "wait 3.5\ntap UI/Navigation/ShopButton\nwait 0.3\n";
const std::string kPurchase = kShop + "tap Shop/Packs/Pack03\nwait 0.3\n";
const std::string kBought = kPurchase + "tap Shop/BuyPage/BuyButton\n";
const std::string kToy = kShop + "tap Shop/ToyEntry\nwait 0.3\n";
const std::string kChallenge =
    kToy + "tap Shop/Toy/gamebutton2\nwait 0.2\ntap Shop/Toy/ChallInfo/Window/gamebutton\n";
const std::string kEdit = "wait 3.5\ntap Main/EditButton\nwait 0.5\n";
const std::string kPopup = "wait 3.5\ntap Main/Camera\nwait 1.2\n";
const std::string kBook = "wait 3.5\ntap UI/Navigation/CollectButton\nwait 0.3\n";
const std::string kCards = kBook + "tap Collection/Book/CardButton\nwait 0.3\n";
const std::string kSetting = "wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.3\n";

struct Case {
    const char* what;
    std::string setup;
    std::string reference;  // what the back key must do, as a script line; "" for nothing
    std::string closes;     // an object the key hides, or ""
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

const Case kCases[] = {
    {"the shop", kShop, "tap Shop/shopBack", ""},  // it goes behind the table, as it stays
    {"the purchase page", kPurchase, "tap Shop/BuyPage/BackButton", "Shop/BuyPage"},
    {"the toy", kToy, "tap Shop/Toy/back", "Shop/Toy"},
    {"the challenge's explanation", kToy + "tap Shop/Toy/gamebutton2\nwait 0.2\n",
     "tap Shop/Toy/ChallInfo/Window/Close", "Shop/Toy/ChallInfo"},
    {"practice", kToy + "tap Shop/Toy/justbutton\nwait 0.5\n", "tap Shop/Toy/exit",
     "Shop/Toy/exit"},
    {"the toy's result panel", kChallenge + "wait 61\n", "tap Shop/Toy/gameresult/Window/Close",
     "Shop/Toy/gameresult"},
    {"the volume panel", "wait 3.5\ntap Main/VolumeButton\nwait 0.5\n",
     "tap Main/Volume/VolumePanel/Window/Close", "Main/Volume/VolumePanel"},
    {"the edit list", kEdit + "tap Main/Edit/Slot1edit\nwait 0.5\n",
     "tap Main/Edit/EditList/Window/Close", "Main/Edit/EditList"},
    {"the preset question",
     kEdit + "tap Main/Edit/Preset1/Save\nwait 0.2\ntap Main/Edit/Preset1/Save\nwait 0.3\n",
     "tap Main/Edit/PresetQuestion/Window/No", "Main/Edit/PresetQuestion"},
    {"the capture popup", kPopup, "tap Main/Capture/Popup/Window/Close", "Main/Capture/Popup"},
    {"the share sheet", kPopup + "tap Main/Capture/Popup/Window/Share\nwait 0.4\n",
     "tap ShareSheet/Sheet/Cancel", "ShareSheet"},
    {"an advert, closed early", "wait 3.5\ntap UI/ADButton\nwait 2\n",
     "tap AdNetwork/AdvertPage/Close", "AdNetwork/AdvertPage"},
    {"the collection book", kBook, "tap Collection/Book/collectionBack",
     ""},  // behind the table, as it stays
    {"the item view", kBook + "tap Collection/Book/collector/B01/D01\nwait 0.3\n",
     "tap Collection/ItemView/Window/Close", "Collection/ItemView"},
    {"the card page", kCards, "tap Collection/CardPage/Back", "Collection/CardPage"},
    {"the card popup", kCards + "tap Collection/CardPage/Scroll/Content/D01_card\nwait 0.3\n",
     "tap Collection/Popup/Window/Close", "Collection/Popup"},
    {"the settings page", kSetting, "tap UI/Setting/Window/Close", "UI/Setting"},
    {"the data reset's confirmation", kSetting + "tap UI/Setting/Window/DataReset\nwait 0.3\n",
     "tap UI/Setting/DeletePopup/Window/Close", "UI/Setting/DeletePopup"},
    // The page's own rules hold: no back control shows, and the key does nothing.
    {"the bare table", "wait 3.5\n", "", ""},
    {"the edit mode without a list", kEdit, "", ""},
    {"a pack shaking open", kBought + "wait 0.5\n", "", ""},
    {"the pack waiting for its first tap", kBought + "wait 2.2\n", "", ""},
    {"the opening's result panel",
     kBought + "wait 2.2\ntap Shop/BuyPage/TouchA\nwait 0.6\ntap Shop/BuyPage/TouchB\nwait 1.2\n",
     "", ""},
    {"the pack going back after its result",
     kBought + "wait 2.2\ntap Shop/BuyPage/TouchA\nwait 0.6\ntap Shop/BuyPage/TouchB\nwait 1.2\n"
               "tap Shop/BuyPage/CheckPage/Window/OK\nwait 0.4\n",
     "", ""},
    {"a challenge under way", kChallenge + "wait 10\n", "", ""},
};

GameData startingRecord() {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Language = "Eng";
    r.Coin = 12;
    // Five copies of the first figurine, its card turned over.
    r.DGet[1] = 5;
    r.Dlist[1] = 1;
    r.DItemList = {"D01"};
    r.CardList[1] = true;
    return r;
}

// Gone from the tree (an advert's page) counts as hidden.
bool shown(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return o["active"].get<bool>();
    return false;
}

// Where two dumps part: the first few differences, by object path or section.
std::string differences(const nlohmann::json& a, const nlohmann::json& b) {
    std::string out;
    int shown = 0;
    for (auto it = a.begin(); it != a.end() && shown < 6; ++it) {
        if (b.contains(it.key()) && b[it.key()] == it.value()) continue;
        if (it.key() != "objects" || !b.contains("objects") ||
            b["objects"].size() != it.value().size()) {
            out += " " + it.key();
            ++shown;
            continue;
        }
        for (size_t i = 0; i < it.value().size() && shown < 6; ++i)
            if (it.value()[i] != b["objects"][i]) {
                out += " " + it.value()[i]["path"].get<std::string>();
                ++shown;
            }
    }
    return out.empty() ? " nothing" : out;
}

}  // namespace

class BackKeyPlay : public TablePlay {
protected:
    // A fresh game on the same save, played to the case's moment, then the lines.
    nlohmann::json playFresh(const std::string& lines) {
        session.reset();
        std::filesystem::remove_all(dir / "data");
        std::filesystem::remove_all(dir / "cache");
        prepare(startingRecord());
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(options.dataDir + "/prefs.json")
            << R"({"lang":"Eng"})";  // the share texts' language
        nlohmann::json d = step(lines + "\nwait 0.5");
        // The log runs on over the runs; the charger's start follows the wall clock.
        d.erase("log");
        d["prefs"].erase("LastCoin");
        return d;
    }
};

class BackKeyCase : public BackKeyPlay, public ::testing::WithParamInterface<Case> {};

TEST_P(BackKeyCase, EscDoesWhatThePagesOwnBackControlDoes) {
    const Case& c = GetParam();
    options.seed = 3;
    const nlohmann::json before = playFresh(c.setup);
    if (!c.closes.empty()) {
        ASSERT_TRUE(shown(before, c.closes)) << "the case's setup";
    }
    const nlohmann::json byKey = playFresh(c.setup + "key Escape");
    const nlohmann::json byControl = playFresh(c.setup + c.reference);
    EXPECT_TRUE(byKey == byControl) << "where they part:" << differences(byKey, byControl);
    if (!c.closes.empty()) {
        EXPECT_FALSE(shown(byKey, c.closes));
    }
    if (c.reference.empty()) {
        EXPECT_EQ(before["record"], byKey["record"]) << "nothing is bought, paid or saved";
    }
}

INSTANTIATE_TEST_SUITE_P(PopupsAndPages, BackKeyCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

TEST_F(BackKeyPlay, LeavingTheShopByKeyBringsTheTableSoundBackAndTheAndroidBackKeyIsTheSame) {
    GameData r = startingRecord();
    r.SlotVol[8] = -12;  // the stored music level
    for (const char* key : {"Escape", "AC Back"}) {
        SCOPED_TRACE(key);
        session.reset();
        std::filesystem::remove_all(dir / "data");
        prepare(r);
        nlohmann::json shop = step(kShop);
        EXPECT_EQ(shop["mixer"]["Dmixer"], -80);
        EXPECT_EQ(shop["mixer"]["Cvol2"], -80);
        EXPECT_EQ(shop["mixer"]["Cvol"], -12);
        nlohmann::json table = step(std::string("key ") + key + "\nwait 0.3");
        EXPECT_EQ(table["mixer"]["Dmixer"], 0);
        EXPECT_EQ(table["mixer"]["Bmixer"], 0);
        EXPECT_EQ(table["mixer"]["Cvol"], -80);
        EXPECT_EQ(table["mixer"]["Cvol2"], -12);
        // Once on the table there is nothing to go back from.
        EXPECT_EQ(step(std::string("key ") + key)["mixer"], table["mixer"]);
    }
}
