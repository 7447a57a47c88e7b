// The soundscape saved as audio: the executable's --export renders the saved
// table offline, the same every time, faded at both ends, without touching the save.
#include "../OggOpusDecode.h"
#include "HeardLevels.h"
#include "TablePlay.h"

namespace {

double rmsDb(const Heard& c, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * to; ++i) sum += double(c.samples[i]) * c.samples[i];
    return 10 * std::log10(sum / double(2 * (to - from)) + 1e-30);
}

}  // namespace

TEST_F(TablePlay, AnExportIsTheSavedTableFadedInAndOutTheSameEveryTime) {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
    prepare(r);
    const std::string saveBefore = e2e::readAll(savePath());
    auto exportTo = [&](const std::string& name, const char* minutes) {
        std::string err;
        const int code = e2e::runExecutable(
            {"--export", file(name), "--minutes", minutes, "--data-dir", options.dataDir}, "", dir,
            &err);
        EXPECT_EQ(code, 0) << err;
        return e2e::readAll(file(name));
    };
    // Long enough for the encoders that share a long export to take over from one another.
    const std::string ogg = exportTo("a.ogg", "1.1");
    EXPECT_EQ(exportTo("b.ogg", "1.1"), ogg) << "the same table and seed give the same file";
    EXPECT_EQ(e2e::readAll(savePath()), saveBefore) << "the export plays on a copy";

    OpusHeard decoded = decodeOggOpus(ogg);
    ASSERT_TRUE(decoded.ok);
    const Heard heard{std::move(decoded.samples)};
    const size_t frames = 66 * 48000;
    ASSERT_EQ(heard.frames(), frames);
    EXPECT_GT(rmsDb(heard, 48000, frames - 5 * 48000), -30) << "the table is heard";
    EXPECT_LT(rmsDb(heard, 0, 480), rmsDb(heard, 48000, 96000) - 20) << "it fades in";
    EXPECT_LT(rmsDb(heard, frames - 480, frames), rmsDb(heard, 48000, 96000) - 20) << "and out";

    auto wav = loadHeard(file("c.wav"));
    EXPECT_FALSE(wav);
    exportTo("c.wav", "1.1");
    wav = loadHeard(file("c.wav"));
    ASSERT_TRUE(wav) << "a .wav name gives a WAV";
    ASSERT_EQ(wav->frames(), frames);
    // The Ogg file is the WAV file within the encoder's rounding everywhere: a join
    // off the packets' grid would be heard as a jump in time, as loud as the sound.
    double worst = 1e9;
    for (size_t at = 48000; at + 1024 <= frames - 5 * 48000; at += 512) {
        double error = 0, signal = 0;
        for (size_t i = 2 * at; i < 2 * (at + 1024); ++i) {
            error += std::pow(double(heard.samples[i]) - wav->samples[i], 2);
            signal += std::pow(double(wav->samples[i]), 2);
        }
        worst = std::min(worst, 10 * std::log10(signal / (error + 1e-30)));
    }
    EXPECT_GT(worst, 6) << "signal to coding noise in the worst window, dB";
}

TEST_F(TablePlay, AnExportHearsEachFigurineFromItsPlace) {
    // The fan alone, at place 1 of the basic stage (left of the middle), no music.
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Slot = {"", "D31", "D00", "D00", "D00", "D00", "D00", "B00", "C99"};
    prepare(r);
    std::string err;
    ASSERT_EQ(e2e::runExecutable(
                  {"--export", file("fan.wav"), "--minutes", "0.1", "--data-dir", options.dataDir},
                  "", dir, &err),
              0)
        << err;
    auto heard = loadHeard(file("fan.wav"));
    ASSERT_TRUE(heard);
    double left = 0, right = 0;
    for (size_t f = 48000; f < 5 * 48000; ++f)
        left += double(heard->samples[2 * f]) * heard->samples[2 * f],
            right += double(heard->samples[2 * f + 1]) * heard->samples[2 * f + 1];
    EXPECT_GT(10 * std::log10(left / right), 6) << "as the table plays it: from the left";
}

TEST_F(TablePlay, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
    struct Row {
        std::string target;
        const char* says;
    };
    const Row rows[] = {
        {file("no/such/folder/a.ogg"), "cannot export to"},
        {file("a.mp3"), "must end in .ogg or .wav"},
        {file(""), "must end in .ogg or .wav"},  // the folder itself
    };
    for (const Row& row : rows) {
        std::string err;
        EXPECT_EQ(e2e::runExecutable(
                      {"--export", row.target, "--minutes", "0.1", "--data-dir", options.dataDir},
                      "", dir, &err),
                  1)
            << row.target;
        EXPECT_NE(err.find(row.says), std::string::npos) << err;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}
