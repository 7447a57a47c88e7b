#include "platform/Storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/AssetIndex.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Resources.h"
#include "platform/Webp.h"
#include "platform/audio/Vorbis.h"

using namespace pt;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    std::string path;
    TempDir() {
        char name[] = "/tmp/plumtik-test-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string bytesOf(const Picture& picture) {
    std::string png;
    EXPECT_TRUE(encodePng(picture, png));
    return png;
}

// What lies beside a file under a name that begins with its name (a temporary).
std::vector<std::string> besideFile(const std::string& path) {
    std::vector<std::string> found;
    const std::string name = fs::path(path).filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        if (other != name && other.rfind(name, 0) == 0) found.push_back(other);
    }
    return found;
}

// A small picture whose header claims another size (the header's checksum made to match).
std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string png = bytesOf({1, 1, 4, {1, 2, 3, 4}});
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char(v >> (24 - 8 * i));
    };
    put32(16, width);
    put32(20, height);
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= uint8_t(png[i]);
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    put32(29, ~crc);
    return png;
}

std::string webpOf(const Picture& picture) {
    std::string webp;
    EXPECT_TRUE(encodeWebp(picture, webp, {}));
    return webp;
}

// A lossless 1 x 1 WebP whose header claims another size (its bit stream has no checksum).
std::string webpClaiming(uint32_t width, uint32_t height) {
    std::string webp = webpOf({1, 1, 4, {1, 2, 3, 4}});
    EXPECT_EQ(webp.compare(12, 4, "VP8L"), 0);
    const uint32_t bits =
        (uint32_t(uint8_t(webp[24])) << 24 & 0xF0000000u) | (width - 1) | (height - 1) << 14;
    for (int i = 0; i < 4; ++i) webp[21 + size_t(i)] = char(bits >> (8 * i));
    return webp;
}

// A few tens of kilobytes of Ogg that decode to the given length: silence packs tight.
std::string silentOgg(size_t frames) {
    const std::vector<float> silence(frames * 2, 0.0f);
    return encodeVorbis(silence.data(), frames);
}

// A plain PCM header; the samples follow (or the file is stretched to hold them).
std::string wavHeader(int channels, int rate, int bits, uint32_t dataBytes) {
    std::string b;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(char(v >> (8 * i)));
    };
    const int block = channels * bits / 8;
    b += "RIFF";
    put(36 + dataBytes, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(uint32_t(channels), 2);
    put(uint32_t(rate), 4);
    put(uint32_t(rate * block), 4);
    put(uint32_t(block), 2);
    put(uint32_t(bits), 2);
    b += "data";
    put(dataBytes, 4);
    return b;
}
}  // namespace

TEST(Prefs, SurviveARestartAndDeleteAllEmptiesTheFile) {
    TempDir dir;
    std::string file = dir.path + "/prefs.json";
    {
        Prefs prefs(file);
        prefs.set("lang", "Jpn");
        prefs.set("LastCoin", "639335430050000000");
    }
    Prefs again(file);
    EXPECT_EQ(again.get("lang"), "Jpn");
    EXPECT_TRUE(again.has("LastCoin"));
    again.deleteAll();
    EXPECT_FALSE(again.has("lang"));
    EXPECT_TRUE(Prefs(file).all().empty());
}

TEST(Prefs, BadFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (std::string bad : {"{not json", "[1,2]", "{\"lang\": 3}", ""}) {
        TempDir dir;
        std::string file = dir.path + "/prefs.json";
        ASSERT_TRUE(writeFileAtomic(file, bad));
        Prefs prefs(file);
        EXPECT_TRUE(prefs.all().empty()) << bad;
        EXPECT_FALSE(fileExists(file)) << bad;
        auto kept = readFile(file + ".unreadable");
        ASSERT_TRUE(kept) << "the bad file is kept: " << bad;
        EXPECT_EQ(*kept, bad);
    }
}

// Failures that hold for root too (CI runs as root, and root writes into any
// folder whatever its permissions).
TEST(Storage, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
    struct Case {
        const char* what;
        const char* target;   // below the test's folder
        const char* blocked;  // made a folder first, or nullptr
        const char* says;
    };
    const Case cases[] = {
        {"the file's place is a folder", "save.json", "save.json", "cannot replace"},
        {"a folder path through a regular file", "old.json/save.json", nullptr, "cannot write"},
        {"a folder that does not exist", "missing/save.json", nullptr, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(writeFileAtomic(dir.path + "/old.json", "old"));
        if (c.blocked) {
            fs::create_directory(dir.path + "/" + c.blocked);
            ASSERT_TRUE(writeFileAtomic(dir.path + "/" + c.blocked + "/kept", "kept"));
        }
        const std::string target = dir.path + "/" + c.target;
        EXPECT_FALSE(writeFileAtomic(target, "new"));
        EXPECT_NE(logLines().back().find(c.says + (" " + target)), std::string::npos)
            << logLines().back();
        EXPECT_EQ(readFile(dir.path + "/old.json"), "old");
        if (c.blocked) {
            EXPECT_EQ(readFile(dir.path + "/" + c.blocked + "/kept"), "kept");
        }
        EXPECT_EQ(besideFile(target), std::vector<std::string>{}) << "no temporary left behind";
    }
}

// A link planted where a write goes is never followed: not at the file's own name,
// which the rename replaces, nor at the name a temporary once had.
TEST(Storage, APlantedLinkIsReplacedNeverFollowed) {
    for (const char* planted : {"save.json", "save.json.tmp"}) {
        SCOPED_TRACE(planted);
        TempDir dir;
        const std::string file = dir.path + "/save.json", victim = dir.path + "/victim";
        ASSERT_TRUE(writeFileAtomic(victim, "the player's own file"));
        fs::create_symlink(victim, dir.path + "/" + planted);
        EXPECT_TRUE(writeFileAtomic(file, "new"));
        EXPECT_EQ(readFile(victim), "the player's own file");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(readFile(file), "new");
    }
}

// Two games saving one file at once (each with its own temporary) leave it whole,
// one or the other, and nothing beside it once both are done.
TEST(Storage, TwoWritersAtOnceLeaveAWholeFile) {
    TempDir dir;
    const std::string file = dir.path + "/save.json";
    const std::string a(200000, 'a'), b(300000, 'b');
    ASSERT_TRUE(writeFileAtomic(file, a));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        if (writers[w] == 0) {
            bool ok = true;
            for (int i = 0; i < 150; ++i) ok = writeFileAtomic(file, (i + w) % 2 ? a : b) && ok;
            _exit(ok ? 0 : 1);
        }
    }
    for (int running = 2; running > 0;) {
        auto text = readFile(file);
        ASSERT_TRUE(text);
        ASSERT_TRUE(*text == a || *text == b) << "torn file of " << text->size() << " bytes";
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "every write of both succeeded";
                writer = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(besideFile(file), std::vector<std::string>{});
}

// Only a regular file within the cap is read, and nothing blocks: a FIFO as a data
// file once hung the game before its first frame, a link to /dev/zero read without end.
TEST(Storage, OnlyARegularFileWithinItsCapIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool missing;
        const char* problem;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, false,
         "not a regular file"},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         false, "not a regular file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, false,
         "not a regular file"},
        {"a file over the cap",
         [](const std::string& p) { ASSERT_TRUE(writeFileAtomic(p, std::string(101, 'x'))); },
         false, "over the cap of 100 bytes"},
        {"a link to nowhere", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         false, "No such file"},
        {"nothing", [](const std::string&) {}, true, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = dir.path + "/data.json";
        c.make(file);
        FileRead read = readRegularFile(file, 100);
        EXPECT_FALSE(read.bytes);
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
    TempDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.path + "/data.json", std::string(100, 'x')));
    EXPECT_EQ(readRegularFile(dir.path + "/data.json", 100).bytes, std::string(100, 'x'))
        << "at the cap is within it";
}

TEST(Log, KeepsOnlyTheLastLinesForTheDump) {
    for (size_t n = 0; n < kKeptLogLines + 10; ++n) log("line " + std::to_string(n));
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), kKeptLogLines);
    EXPECT_EQ(lines.front(), "line 10");
    EXPECT_EQ(lines.back(), "line " + std::to_string(kKeptLogLines + 9));
    // A mark counts every line, kept or not, so it still finds what followed it.
    const size_t mark = logCount();
    log("after the mark");
    EXPECT_EQ(logLinesSince(mark), std::vector<std::string>{"after the mark"});
    EXPECT_EQ(logLinesSince(mark - kKeptLogLines - 5).size(), kKeptLogLines)
        << "only the kept ones";
    EXPECT_TRUE(logLinesSince(logCount()).empty());
}

// Files a player drops into the override folder: those over a cap give the
// usual empty image or silent channel and one log line, before their pixels or
// samples are allocated (a sparse file stands in for a large one).
TEST(Resources, OverridesOverTheirCapsAreRefusedWithOneLogLine) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        uintmax_t stretchTo;  // 0: as it is
        const char* says;
    };
    const Case cases[] = {
        {"a picture file over 32 MiB", "Big.png", bytesOf({1, 1, 4, {9, 9, 9, 255}}),
         (32u << 20) + 1, "over the cap"},
        {"a picture wider than 8192", "Wide.png", pngClaiming(8193, 1), 0, "over the cap"},
        {"a picture of more than 16 M pixels", "Huge.png", pngClaiming(5000, 5000), 0,
         "over the cap"},
        {"a WebP picture file over 32 MiB", "BigWebp.webp", webpOf({1, 1, 4, {9, 9, 9, 255}}),
         (32u << 20) + 1, "over the cap"},
        {"a WebP picture taller than 8192", "Tall.webp", webpClaiming(1, 9000), 0, "over the cap"},
        {"a WebP picture of more than 16 M pixels", "HugeWebp.webp", webpClaiming(5000, 5000), 0,
         "over the cap"},
        {"a sound file over 64 MiB", "Big.wav", wavHeader(1, 48000, 16, 2) + "ab", (64u << 20) + 1,
         "over the cap"},
        {"a sound file over 64 MiB in Ogg", "BigOgg.ogg", "OggS", (64u << 20) + 1, "over the cap"},
        {"a few seconds' bytes at 1 kHz, too long once converted", "Slow.wav",
         wavHeader(1, 1000, 8, 400000) + std::string(400000, '\x80'), 0, "over the cap"},
        {"more samples than a clip holds", "Fast.wav", wavHeader(1, 768000, 8, 15000000),
         44 + 15000000, "over the cap"},
        {"a small Ogg that decodes past five minutes", "Long.ogg",
         silentOgg(kMaxClipFrames + kMixRate), 0, "over the cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir override_;
        const std::string path = override_.path + "/" + c.file;
        ASSERT_TRUE(writeFileAtomic(path, c.bytes));
        if (c.stretchTo) fs::resize_file(path, c.stretchTo);
        Resources resources(override_.path, "");
        const fs::path file(c.file);
        const bool picture = file.extension() == ".png" || file.extension() == ".webp";
        const size_t mark = logCount();
        const bool loaded = picture ? bool(resources.sprite(file.stem().string()))
                                    : bool(resources.clip(file.stem().string()));
        EXPECT_FALSE(loaded);
        const auto lines = logLinesSince(mark);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.says), std::string::npos) << lines.back();
    }
}

// A writer killed at any moment leaves the old or the new file, whole.
TEST(Storage, KilledWriterLeavesAWholeFile) {
    TempDir dir;
    std::string file = dir.path + "/save.json";
    const std::string a(200000, 'a'), b(300000, 'b');
    ASSERT_TRUE(writeFileAtomic(file, a));
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) writeFileAtomic(file, i % 2 ? a : b);
        }
        usleep(1000 + round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        auto text = readFile(file);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == a || *text == b) << "torn file of " << text->size() << " bytes";
    }
    ASSERT_TRUE(writeFileAtomic(file, a));
    EXPECT_EQ(besideFile(file), std::vector<std::string>{})
        << "the next write takes the killed ones' temporaries away";
}

// The watcher hears of a write before anything lies beside the file, sees the new
// bytes flushed beside it while the old file still stands, then again once they are
// in its place; a failed write tells it only that it started.
TEST(Storage, TheWatcherSeesEachReplacementAtEveryStage) {
    TempDir dir;
    const std::string file = dir.path + "/save.json";
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    std::vector<std::string> seen;
    watchReplacements([&](const std::string& path, const std::string& bytes, ReplaceStage stage) {
        const char* said = stage == ReplaceStage::Started   ? "started "
                           : stage == ReplaceStage::Written ? "written "
                                                            : "replaced ";
        seen.push_back(said + bytes + " " + readFile(path).value_or("none") + " " +
                       (besideFile(path).empty() ? "alone" : "beside"));
    });
    EXPECT_TRUE(writeFileAtomic(file, "new"));
    EXPECT_FALSE(writeFileAtomic(dir.path + "/missing/save.json", "lost"));
    watchReplacements({});
    EXPECT_TRUE(writeFileAtomic(file, "unwatched"));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"started new old alone", "written new old beside",
                                        "replaced new new alone", "started lost none alone"}));
}

// A table that changes its music all hour must not keep every music it played:
// sounds nobody holds go once newer ones fill the share kept, those still held stay
// the same clip, and a missing name is not looked for again.
TEST(Resources, SoundsNobodyHoldsAreLetGoOnceNewerOnesFillTheShareKept) {
    TempDir override_;
    constexpr uint32_t kBytes = 20 * 48000 * 4;  // twenty seconds of 16-bit stereo: 3.8 MB decoded
    const std::string music = wavHeader(2, 48000, 16, kBytes) + std::string(kBytes, '\0');
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(writeFileAtomic(override_.path + "/Music" + std::to_string(i) + ".wav", music));
    Resources resources(override_.path, "");

    const auto held = resources.clip("Music0");
    const std::weak_ptr<const Clip> letGo = resources.clip("Music1");
    for (int i = 2; i < 6; ++i) resources.clip("Music" + std::to_string(i));
    static_assert(5 * 20 * 48000 * 2 * sizeof(int16_t) > Resources::kRecentClipBytes);
    EXPECT_TRUE(letGo.expired()) << "four newer musics fill the share kept";
    EXPECT_EQ(resources.clip("Music0"), held) << "a held sound is the same clip";
    const auto again = resources.clip("Music1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frames(), size_t(20 * 48000)) << "decoded again";
    EXPECT_FALSE(std::weak_ptr<const Clip>(resources.clip("Music5")).expired())
        << "the latest stay";

    const size_t mark = logCount();
    EXPECT_EQ(resources.clip("Missing"), nullptr);
    EXPECT_EQ(resources.clip("Missing"), nullptr);
    EXPECT_EQ(logLinesSince(mark).size(), 0u);
}

// The scene names every picture from the start: each is decoded only when it is
// first drawn, its size and whether it is opaque read from the header meanwhile.
// A file whose header reads but whose pixels do not draws as nothing, with one log line.
TEST(Resources, APictureIsDecodedWhenFirstDrawn) {
    TempDir assets;
    const Picture red{2, 1, 4, {255, 0, 0, 255, 255, 0, 0, 255}};
    ASSERT_TRUE(writePng(assets.path + "/B01.png", red));
    ASSERT_TRUE(writePng(assets.path + "/Glass.png", {1, 1, 4, {9, 9, 9, 128}}));
    const std::string png = bytesOf({64, 64, 4, std::vector<uint8_t>(64 * 64 * 4, 7)});
    ASSERT_TRUE(writeFileAtomic(assets.path + "/Cut.png", png.substr(0, png.size() / 2)));
    Resources resources("", assets.path);

    auto b01 = resources.sprite("B01");
    ASSERT_TRUE(b01);
    EXPECT_EQ(b01->width(), 2);
    EXPECT_EQ(b01->height(), 1);
    EXPECT_TRUE(b01->file->header.opaque);
    EXPECT_FALSE(resources.sprite("Glass")->file->header.opaque);
    EXPECT_EQ(resources.pictures().bytes(), 0u) << "nothing decoded before it is drawn";
    ASSERT_TRUE(b01->pixels());
    EXPECT_EQ(b01->pixels()->pixels, red.pixels);
    EXPECT_EQ(b01->pixels(), b01->pixels()) << "decoded once";

    auto cut = resources.sprite("Cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width(), 64);
    const size_t mark = logCount();
    EXPECT_FALSE(cut->pixels());
    EXPECT_FALSE(cut->pixels());
    const auto lines = logLinesSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("cannot use the picture " + assets.path + "/Cut.png", 0), 0u)
        << lines[0];
}

// The renderer keeps copies at the sizes it draws, so the decoded pixels of a
// picture not asked for lately are let go once newer ones fill the picture cache,
// and decoded again when asked for. (A file changed on disk shows which were decoded again.)
TEST(Resources, DecodedPicturesNotAskedForLatelyAreLetGo) {
    TempDir assets;
    const int side = 1024;  // 4 MiB decoded: four fill more than the cache keeps
    static_assert(4 * size_t(1024) * 1024 * 4 > PictureCache::kDefaultBudget);
    auto write = [&](const std::string& name, uint8_t shade) {
        ASSERT_TRUE(
            writePng(assets.path + "/" + name + ".png",
                     {side, side, 4, std::vector<uint8_t>(size_t(side) * side * 4, shade)}));
    };
    for (const char* name : {"A", "B", "C", "D"}) write(name, 10);
    Resources resources("", assets.path);
    auto a = resources.sprite("A"), b = resources.sprite("B"), c = resources.sprite("C"),
         d = resources.sprite("D");
    for (auto* sprite : {a.get(), b.get(), c.get(), d.get()})
        EXPECT_EQ(sprite->pixels()->pixels[0], 10);
    EXPECT_LE(resources.pictures().bytes(), PictureCache::kDefaultBudget);
    write("A", 20);
    write("D", 20);
    EXPECT_EQ(d->pixels()->pixels[0], 10) << "the latest keeps its pixels";
    EXPECT_EQ(a->pixels()->pixels[0], 20) << "the oldest was let go and is decoded again";
}

TEST(Resources, MissingOrUnsafeNamesGiveNullAndOverridesWin) {
    TempDir override_, assets;
    Picture red{2, 1, 4, {255, 0, 0, 255, 255, 0, 0, 255}};
    Picture blue{3, 1, 4, std::vector<uint8_t>(12, 200)};
    ASSERT_TRUE(writePng(assets.path + "/B01.png", red));
    ASSERT_TRUE(writePng(assets.path + "/D01.png", red));
    ASSERT_TRUE(writePng(override_.path + "/D01.png", blue));
    ASSERT_TRUE(writeFileAtomic(assets.path + "/bad.png", "not a png"));
    // The generated set is WebP: a player's PNG of the same name replaces it, and
    // a PNG an older build left beside it does not.
    ASSERT_TRUE(writeFileAtomic(assets.path + "/D02.webp", webpOf(red)));
    ASSERT_TRUE(writePng(override_.path + "/D02.png", blue));
    ASSERT_TRUE(writeFileAtomic(assets.path + "/B02.webp", webpOf(red)));
    ASSERT_TRUE(writePng(assets.path + "/B02.png", blue));
    Resources resources(override_.path, assets.path);

    auto b01 = resources.sprite("B01");
    ASSERT_TRUE(b01);
    EXPECT_EQ(b01->width(), 2);
    EXPECT_EQ(resources.sprite("B01"), b01) << "cached";
    EXPECT_EQ(resources.sprite("D01")->width(), 3) << "the override folder comes first";
    EXPECT_EQ(resources.sprite("D02")->width(), 3) << "a PNG override replaces a generated WebP";
    ASSERT_TRUE(resources.sprite("B02")->pixels());
    EXPECT_EQ(resources.sprite("B02")->pixels()->pixels, red.pixels)
        << "the WebP, not a PNG left beside it";
    for (const char* name : {"Nope", "", "../assets/B01", "B01/..", "bad"})
        EXPECT_EQ(resources.sprite(name), nullptr) << name;
    EXPECT_EQ(resources.clip("B01cp"), nullptr);
}

// A set arriving in batches (a browser page): the scene is laid out from the
// index before the files land; an opaque picture stands in as its mean colour,
// another as nothing, and a sound is a clip not ready yet, until arrived() finds
// their files.
TEST(Resources, ASetArrivingInBatchesIsLaidOutFromItsIndexAndUsedOnceItLands) {
    TempDir whole, assets;
    const Picture red{2, 1, 4, {255, 0, 0, 255, 200, 0, 100, 255}};
    ASSERT_TRUE(writePng(whole.path + "/B01.png", red));
    ASSERT_TRUE(writeFileAtomic(whole.path + "/Glass.webp", [] {
        std::string bytes;
        encodeWebp({3, 2, 4, std::vector<uint8_t>(3 * 2 * 4, 100)}, bytes, {});
        return bytes;
    }()));
    std::vector<float> tone(2 * 4800, 0.25f);
    ASSERT_TRUE(writeFileAtomic(whole.path + "/click.ogg", encodeVorbis(tone.data(), 4800)));
    std::string index;
    ASSERT_TRUE(indexAssets(whole.path, index));
    EXPECT_EQ(index, "B01.png 2 1 1 e30032\nGlass.webp 3 2 0\nclick.ogg\n");
    ASSERT_TRUE(writeFileAtomic(assets.path + "/index.txt",
                                index + "broken.webp 0 0 1 000000\nnocolour.webp 4 4 1\n"));

    Resources resources("", assets.path);
    resources.decodeInBackground(false);
    auto b01 = resources.sprite("B01");
    auto glass = resources.sprite("Glass");
    auto click = resources.clip("click");
    ASSERT_TRUE(b01 && glass && click);
    EXPECT_EQ(resources.sprite("B01"), b01) << "one handle";
    EXPECT_EQ(resources.clip("click"), click) << "one clip";
    EXPECT_EQ(b01->width(), 2);
    EXPECT_EQ(glass->height(), 2);
    EXPECT_TRUE(b01->file->header.opaque);
    EXPECT_TRUE(b01->coming());
    ASSERT_TRUE(b01->pixels());
    EXPECT_EQ(b01->pixels()->pixels, (std::vector<uint8_t>{227, 0, 50, 255})) << "its mean colour";
    EXPECT_FALSE(glass->pixels()) << "one with alpha shows nothing";
    EXPECT_FALSE(click->ready());
    EXPECT_FALSE(resources.sprite("broken")) << "a line that does not parse names nothing";
    EXPECT_FALSE(resources.sprite("nocolour"));
    EXPECT_FALSE(resources.clip("Missing")) << "a name outside the index is missing as before";
    EXPECT_EQ(resources.stillComing(), 3u);

    // The first batch lands, then the second.
    fs::copy_file(whole.path + "/B01.png", assets.path + "/B01.png");
    fs::copy_file(whole.path + "/click.ogg", assets.path + "/click.ogg");
    const size_t mark = logCount();
    resources.arrived();
    EXPECT_FALSE(b01->coming());
    ASSERT_TRUE(b01->pixels());
    EXPECT_EQ(b01->pixels()->pixels, red.pixels);
    ASSERT_TRUE(click->ready());
    EXPECT_NEAR(click->seconds(), 0.1, 0.01);
    EXPECT_TRUE(glass->coming());
    EXPECT_FALSE(glass->pixels());
    EXPECT_EQ(resources.stillComing(), 1u);
    fs::copy_file(whole.path + "/Glass.webp", assets.path + "/Glass.webp");
    resources.arrived();
    ASSERT_TRUE(glass->pixels());
    EXPECT_EQ(glass->pixels()->width, 3);
    EXPECT_EQ(resources.stillComing(), 0u);
    EXPECT_TRUE(logLinesSince(mark).empty())
        << "nothing to say about files that were still to come";
}
