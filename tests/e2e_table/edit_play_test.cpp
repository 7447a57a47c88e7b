// A whole edit session on the table, tap by tap through the script driver, on a
// save with items in stock: after every step the dump and the save file say
// what the table and the record must hold.
#include "TablePlay.h"

namespace {

const std::string kList = "Main/Edit/EditList";
const std::string kContent = kList + "/Window/Items/Scroll/Content";

GameData preparedRecord() {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = "Eng";
    r.Slot[1] = "D02";
    r.DItemList = {"D07", "D05"};  // in the order they were found
    r.Dlist[7] = 2;
    r.Dlist[5] = 1;
    r.BItemList = {"B03"};
    r.Blist[3] = 1;
    r.CItemList = {"C05", "C02"};
    r.Clist[5] = 1;
    r.Clist[2] = 1;
    return r;
}

}  // namespace

TEST_F(TablePlay, AnEditSessionPlacesTakesBackFlipsAndSavesAsItGoes) {
    GameData expected = preparedRecord();
    prepare(expected);

    // The table as saved, then the edit mode in English.
    auto d = step("wait 3.2\ntap Main/EditButton\nwait 0.1");
    EXPECT_EQ(record(d), expected);
    EXPECT_EQ(object(d, "Main/Edit")["active"], true);
    EXPECT_EQ(object(d, "Main/Edit")["tag"], "Edit");
    EXPECT_EQ(object(d, "Main")["tag"], "Main");
    EXPECT_EQ(object(d, "Main/EditButton")["label"], "Exit<br>Edit Mode");
    EXPECT_EQ(object(d, "Main/Edit/ClearAll")["label"], "CLEAR All");
    EXPECT_EQ(object(d, "Main/Edit/Preset3")["label"], "Preset3");
    EXPECT_EQ(object(d, kList)["active"], false);
    EXPECT_EQ(channel(d, "Main/Table/Slot1pos/SlotD1")["clip"], "D02cp1");
    EXPECT_EQ(channel(d, "Main/Table/Slot1pos/SlotD1")["playing"], true);

    // Place 2's list: the figurines in code order, each with its pack, number, name and count.
    d = step("tap Main/Edit/Slot2edit\nwait 0.1");
    EXPECT_EQ(object(d, kList)["active"], true);
    EXPECT_EQ(children(d, kContent), (std::vector<std::string>{"D05", "D07"}));
    EXPECT_EQ(object(d, kContent + "/D05/ItemName")["label"], "05 Texting");
    EXPECT_EQ(object(d, kContent + "/D05/PackTitle")["label"], "01 Room Sounds");
    EXPECT_EQ(object(d, kContent + "/D07/ItemQ")["label"], "X2");
    EXPECT_EQ(object(d, kContent + "/D07/ItemImg")["sprite"], "D07v");
    EXPECT_EQ(object(d, kList + "/Window/Title")["label"], "Table Edit");
    EXPECT_EQ(object(d, kList + "/Window/Delete")["label"], "CLEAR");
    EXPECT_EQ(object(d, kList + "/Window/Delete")["active"], true);
    expected.SelectSlot = 2;
    expected.DItemList = {"D05", "D07"};
    expected.CItemList = {"C02", "C05"};
    EXPECT_EQ(record(d), expected);

    // A middle figurine on place 2: one copy leaves the stock, the place reloads, saved.
    d = step("tap " + kContent + "/D07\nwait 0.1");
    expected.Slot[2] = "D07";
    expected.Dlist[7] = 1;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(record(d), expected);
    EXPECT_EQ(object(d, kList)["active"], false);
    EXPECT_TRUE(children(d, kContent).empty());
    EXPECT_EQ(object(d, "Main/Table/Slot2pos/SlotD2")["sprite"], "D07");
    EXPECT_EQ(object(d, "Main/Table/Slot2pos")["anim"], "SlotChange");
    EXPECT_EQ(channel(d, "Main/Table/Slot2pos/SlotD2")["clip"], "D07cp1");
    EXPECT_EQ(channel(d, "Main/Table/Slot2pos/SlotD2")["playing"], false)
        << "a middle one waits for its chances";

    // A stage: the basic stage goes into stock, the places take the stage's layout.
    d = step("tap Main/Edit/StageButton\nwait 0.1");
    EXPECT_EQ(object(d, kList + "/Window/Delete")["active"], false) << "the stage has no take-back";
    EXPECT_EQ(children(d, kContent), std::vector<std::string>{"B03"});
    d = step("tap " + kContent + "/B03\nwait 0.1");
    expected.SelectSlot = 7;
    expected.Slot[7] = "B03";
    expected.Blist[3] = 0;
    expected.Blist[0] = 1;
    expected.BItemList = {"B00"};
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(object(d, "Main/BGM")["sprite"], "B03");
    EXPECT_EQ(channel(d, "Main/BGM")["clip"], "B03cp");
    EXPECT_EQ(channel(d, "Main/BGM")["playing"], true);
    EXPECT_EQ(object(d, "Main/Table/Slot5pos")["position"], nlohmann::json({409.0, 111.0}));
    EXPECT_EQ(object(d, "Main/Edit/Slot5edit")["position"], nlohmann::json({409.0, 111.0}));

    // A music: nothing to put back for "no music"; both channels play, the table hears Cvol2.
    d = step("tap Main/Edit/MusicButton\nwait 0.1\ntap " + kContent + "/C05\nwait 0.1");
    expected.SelectSlot = 8;
    expected.Slot[8] = "C05";
    expected.Clist[5] = 0;
    expected.CItemList = {"C02"};
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio")["clip"], "C05cp");
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio2")["clip"], "C05cp2");
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio")["playing"], true);
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio2")["playing"], true);
    EXPECT_EQ(object(d, "Main/SlotM")["anim"], "MusicSet");
    EXPECT_EQ(object(d, "Main/SlotM/Cover")["sprite"], "C05p");
    EXPECT_EQ(d["mixer"]["Cvol"], -80.0);
    EXPECT_EQ(d["mixer"]["Cvol2"], 0.0);

    // CLEAR on place 2: the figurine goes back to stock, the place is empty and silent.
    d = step("tap Main/Edit/Slot2edit\nwait 0.1\ntap " + kList + "/Window/Delete\nwait 0.1");
    expected.SelectSlot = 2;
    expected.Slot[2] = "D00";
    expected.Dlist[7] = 2;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(object(d, kList)["active"], false);
    EXPECT_EQ(object(d, "Main/Table/Slot2pos/SlotD2")["sprite"], "D00");
    EXPECT_EQ(channel(d, "Main/Table/Slot2pos/SlotD2")["mute"], true);

    // A flip turns the place, not its marker; the record keeps it until the edit mode closes.
    d = step("tap Main/Edit/Slot1edit/Flip\nwait 0.1");
    expected.Slotturn[1] = true;
    EXPECT_EQ(record(d), expected);
    EXPECT_EQ(saved().Slotturn[1], false);
    EXPECT_EQ(object(d, "Main/Table/Slot1pos")["rotationY"], 180.0);
    EXPECT_EQ(object(d, "Main/Edit/Slot1edit")["rotationY"], 0.0);

    // CLEAR All: everything into stock; the basic stage, the welcome music and six empty places.
    d = step("tap Main/Edit/ClearAll\nwait 0.1");
    expected.Slot = {"", "D00", "D00", "D00", "D00", "D00", "D00", "B00", "C00"};
    expected.DItemList = {"D05", "D07", "D02"};
    expected.Dlist[2] = 1;
    expected.BItemList = {"B03"};
    expected.Blist[3] = 1;
    expected.Blist[0] = 0;
    expected.CItemList = {"C02", "C05"};
    expected.Clist[5] = 1;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(object(d, "Main/BGM")["sprite"], "B00");
    EXPECT_EQ(channel(d, "Main/BGM")["playing"], false);
    EXPECT_EQ(object(d, "Main/Table/Slot1pos")["position"], nlohmann::json({-375.0, 125.0}));
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio")["clip"], "C00cp");
    EXPECT_EQ(channel(d, "Main/SlotM/CAudio2")["clip"], "C00cp");
    for (int n = 1; n <= 6; ++n) {
        const std::string figurine =
            "Main/Table/Slot" + std::to_string(n) + "pos/SlotD" + std::to_string(n);
        EXPECT_EQ(object(d, figurine)["sprite"], "D00") << n;
        EXPECT_EQ(channel(d, figurine)["playing"], false) << n;
    }

    // Leaving the edit mode saves the flip and puts the table's caption back.
    d = step("tap Main/EditButton\nwait 0.1");
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(object(d, "Main/Edit")["active"], false);
    EXPECT_EQ(object(d, "Main/EditButton")["label"], "Table Edit");
    EXPECT_EQ(object(d, "Main/Table/Slot1pos")["rotationY"], 180.0);
}
