// A save that fails (a full disk here; a read-only folder fails the same way) is
// told to the player on screen, briefly, in the record's language, where it was only
// logged; the last good file stays as it was.
#include "../DiskFull.h"
#include "TablePlay.h"
#include "state/SaveNotice.h"
#include "text/StorageTexts.h"

TEST_F(TablePlay, AFailedSaveIsSaidOnScreenInTheRecordsLanguage) {
    for (const char* lang : {"Kor", "Eng", "Jpn"}) {
        SCOPED_TRACE(lang);
        session.reset();
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Language = lang;
        prepare(r);
        auto d = step("wait 3.5");
        EXPECT_EQ(object(d, "SaveNotice/Note")["active"], false);
        const std::string before = e2e::readAll(savePath());
        {
            DiskFull full;
            // The edit mode saves as it is left.
            ASSERT_EQ(play("tap Main/EditButton\nwait 0.3\ntap Main/EditButton\nwait 0.3").code, 0);
        }
        d = step("wait 0.1");
        EXPECT_EQ(object(d, "SaveNotice/Note")["active"], true);
        EXPECT_EQ(object(d, "SaveNotice/Note")["label"], text::kGameNotSaved.in(lang));
        EXPECT_EQ(e2e::readAll(savePath()), before) << "the last good file stays";
        d = step("wait " + std::to_string(SaveNotice::kSeconds));
        EXPECT_EQ(object(d, "SaveNotice/Note")["active"], false) << "briefly";
    }
}
