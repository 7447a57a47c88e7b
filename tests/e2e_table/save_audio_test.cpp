// The volume panel's "save five minutes as audio": the game's own executable
// renders the table in a process of its own while the game runs on, and the file
// lands in the music folder under a name that is new there.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "../OggOpusDecode.h"
#include "TablePlay.h"
#include "text/TextTables.h"

class SaveAudioPlay : public TablePlay {
protected:
    void SetUp() override {
        TablePlay::SetUp();
        GameData r = newGameRecord();
        r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
        r.Language = "Eng";
        r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
        prepare(r);
        options.musicDir = file("Music");
        options.executable = PLUMTIK_BINARY_DIR "/plumtik-table";  // not this test program
    }
    // Taps the control, then plays on until the panel says how it ended.
    std::string saveAndWait() {
        auto d = step("tap " + kPanel + "SaveAudio\nwait 0.1");
        EXPECT_EQ(object(d, kPanel + "SaveAudioStatus")["label"], "Saving…");
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            d = step("wait 0.1");
            std::string said = object(d, kPanel + "SaveAudioStatus")["label"];
            if (said != "Saving…") return said;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "still saving after a minute";
    }
    const std::string kPanel = "Main/Volume/VolumePanel/Window/";
};

// Named and tagged after its table: the stage and the music in the title, the game as artist.
TEST_F(SaveAudioPlay, ASaveIsANewFileOfFiveMinutesInTheMusicFolderNamedAfterItsTable) {
    const std::string title = std::string(text::itemName("B05", "Eng")) + " · " +
                              std::string(text::itemName("C05", "Eng"));
    const std::string name = "Plumtik Table - " + title;
    std::filesystem::create_directories(options.musicDir);
    std::ofstream(options.musicDir + "/" + name + ".ogg") << "an earlier save, never replaced";
    step("wait 3.5\ntap Main/VolumeButton\nwait 0.2");
    EXPECT_EQ(saveAndWait(), "Saved to Music");
    EXPECT_EQ(e2e::readAll(options.musicDir + "/" + name + ".ogg"),
              "an earlier save, never replaced");
    const std::string saved = e2e::readAll(options.musicDir + "/" + name + " (2).ogg");
    const OpusHeard heard = decodeOggOpus(saved);
    ASSERT_TRUE(heard.ok);
    EXPECT_EQ(heard.frames(), 5u * 60 * 48000);
    EXPECT_THAT(heard.comments,
                testing::UnorderedElementsAre(
                    "TITLE=" + title, "ARTIST=Plumtik Table",
                    testing::StartsWith("DESCRIPTION=" + std::string(text::itemName("D25", "Eng")) +
                                        ", " + std::string(text::itemName("D26", "Eng")))));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

// The sliders store their levels in the record and leave the file to the next
// save: the audio is the table as it sounds when the control is tapped. A stage
// (the table's one sound here) just set to its off value is silence, though the
// file still holds 0 dB.
TEST_F(SaveAudioPlay, ASaveSoundsAtTheLevelsJustSet) {
    GameData r = saved();
    r.Slot = {"", "D00", "D00", "D00", "D00", "D00", "D00", "B05", "C99"};
    prepare(r);
    step("wait 3.5\ntap Main/VolumeButton\nwait 0.2\ndrag " + kPanel + "BvolS -20\nwait 0.1");
    EXPECT_EQ(saved().SlotVol[7], 0) << "the file has not been saved since";
    EXPECT_EQ(saveAndWait(), "Saved to Music");
    // Named after its table: the stage alone, as no music plays.
    const std::string bytes = e2e::readAll(options.musicDir + "/Plumtik Table - " +
                                           std::string(text::itemName("B05", "Eng")) + ".ogg");
    const OpusHeard heard = decodeOggOpus(bytes);
    ASSERT_TRUE(heard.ok);
    float loudest = 0;
    for (float sample : heard.samples) loudest = std::max(loudest, std::abs(sample));
    EXPECT_LT(loudest, 1e-4f) << "the stage is off";
}

// A game killed while it saved left its export's file in the cache (the soak found
// a few megabytes of them after every such kill): the next save takes them away, and
// leaves those of a game still running.
TEST_F(SaveAudioPlay, ASaveTakesAwayWhatAStoppedGameLeftInTheCache) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string cache = options.cacheDir + "/";
    const std::string left = cache + "soundscape-" + std::to_string(gone) + ".ogg";
    const std::string running = cache + "soundscape-" + std::to_string(getppid()) + ".ogg";
    std::filesystem::create_directories(cache);
    for (const std::string& f : {left, left + ".part77", running})
        std::ofstream(f) << "five minutes";
    step("wait 3.5\ntap Main/VolumeButton\nwait 0.2");
    EXPECT_EQ(saveAndWait(), "Saved to Music");
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(left + ".part77"));
    EXPECT_TRUE(std::filesystem::exists(running)) << "a game still running keeps its file";
}

TEST_F(SaveAudioPlay, AMusicFolderThatCannotBeWrittenSaysSo) {
    std::ofstream(file("plain")) << "a file, not a folder";
    options.musicDir = file("plain") + "/Music";
    step("wait 3.5\ntap Main/VolumeButton\nwait 0.2");
    EXPECT_EQ(saveAndWait(), "Could not save");
}
