// A language picked on the settings page reaches what was built before it and
// stays on screen or is shown again later: the edit mode's empty presets (the
// edit mode on all along), the sleep timer's choices and the desktop share sheet.
#include "GuidePlay.h"
#include "text/ShareSheetTexts.h"
#include "text/SoundscapeTexts.h"

class LanguageReachPlay : public GuidePlay {};

TEST_F(LanguageReachPlay, ALanguageChangeReachesThePresetsTheSleepTimerAndTheShareSheet) {
    for (const char* lang : {"Eng", "Jpn"}) {
        SCOPED_TRACE(lang);
        session.reset();
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Language = "Kor";
        prepare(r);
        auto d = step(
            "wait 3.5\ntap Main/EditButton\nwait 0.6\ntap UI/Navigation/SettingButton\nwait 0.5\n"
            "tap UI/Setting/Window/Languages/" +
            std::string(lang) + "\nwait 0.2\ntap UI/Setting/Window/Close\nwait 0.5");
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(object(d, "Main/Edit/Preset" + std::to_string(n) + "/Empty")["label"],
                      text::kPresetEmpty.in(lang));

        const std::string sleep = "Main/Volume/VolumePanel/Window/Sleep/";
        d = step("tap Main/EditButton\nwait 0.6\ntap Main/VolumeButton\nwait 0.6");
        EXPECT_EQ(object(d, sleep + "Sleep0")["label"], text::kSleepOff.in(lang));
        EXPECT_EQ(object(d, sleep + "Sleep15")["label"],
                  std::string("15") + text::kSleepMinutes.in(lang));

        const std::string sheet = "ShareSheet/Sheet/";
        d = step(
            "tap Main/Volume/VolumePanel/Window/Close\nwait 0.5\ntap Main/Camera\nwait 1.2\n"
            "tap Main/Capture/Popup/Window/Share\nwait 0.4");
        EXPECT_EQ(object(d, sheet + "Title")["label"], text::kShareTitle.in(lang));
        EXPECT_EQ(object(d, sheet + "Targets/Save/Caption")["label"], text::kShareSave.in(lang));
        EXPECT_EQ(object(d, sheet + "Targets/Copy/Caption")["label"], text::kShareCopy.in(lang));
        EXPECT_EQ(object(d, sheet + "Targets/View/Caption")["label"], text::kShareView.in(lang));
        EXPECT_EQ(object(d, sheet + "Cancel")["label"], text::kShareCancel.in(lang));
        d = step("tap " + sheet + "Targets/Copy\nwait 0.3");
        EXPECT_EQ(object(d, "ShareNote/Words")["label"], text::kShareCopied.in(lang));
    }
}
