/*
 * Renders the saved table's sound to a file without a window. exportSoundscape copies the player's
 * data to a temporary folder, plays a headless Session on the copy and taps its mixed sound; the
 * tap trims, fades, limits and writes the blocks as they come. The sound goes to a temporary file
 * that takes the target's name only after a successful close, and failures once it is open go
 * through discard, which removes it. The folder is created first and so destroyed last, after the
 * session that uses it.
 */
#include "app/Export.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <ostream>

#include "platform/Storage.h"
#include "platform/audio/Clip.h"
#include "platform/audio/OggOpusEncoder.h"
#include "platform/audio/SoftLimit.h"
#include "platform/audio/WavWriter.h"
#include "state/DataManager.h"
#include "table/SoundscapeTitle.h"

namespace plumtik {

namespace {

namespace fs = std::filesystem;

// Past the title screen and the master level's rise, the table as it plays.
constexpr double kOpeningSeconds = 3.5;
constexpr double kFadeInSeconds = 1.0, kFadeOutSeconds = 5.0;

// The length test comes first because the subtraction is unsigned and would wrap for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Either kind of file, streamed: the whole export is never held in memory.
class SoundFile {
public:
    // Beside the target under a name of its own, renamed over it at the end.
    bool open(const std::string& target, bool ogg, std::string& why) {
        ogg_ = ogg;
        std::string temp;
        const int fd = pt::createTemporary(target, temp);
        if (fd < 0) {
            why = "cannot create the file";
            return false;
        }
        part_ = temp;
        std::FILE* file = fdopen(fd, "wb");
        // fdopen takes over the descriptor only when it succeeds, so on failure it has to be
        // closed here. file_ is set for Ogg alone: it marks the stream that this class closes
        // itself, and stays null for WAV, where wav_ gets the stream.
        if (!file) ::close(fd);
        if (ogg) file_ = file;
        if (!file || (!ogg && !wav_.open(file))) {
            std::remove(part_.c_str());
            why = "cannot write the file";
            return false;
        }
        return true;
    }
    const std::string& part() const { return part_; }
    // Tags go in an Ogg file's header; a WAV file has none of ours.
    void tag(const std::string& field, const std::string& value) {
        if (ogg_) encoder_.tag(field, value);
    }
    bool write(const float* interleaved, size_t frames) {
        if (!ogg_) return wav_.write(interleaved, frames);
        encoder_.write(interleaved, frames, pages_);
        return flushPages();
    }
    bool close() {
        if (!ogg_) return wav_.close();
        // ok comes last in these conditions so that the page flush and the fclose still run after
        // an earlier failure. The data is forced to disk before the caller renames the file, so
        // that the new name does not end up on contents a crash has lost.
        bool ok = encoder_.finish(pages_);
        ok = flushPages() && ok;
        ok = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0 && ok;
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
        return ok;
    }
    ~SoundFile() {
        if (file_) std::fclose(file_);
    }

private:
    // The encoder leaves its output in pages_; clearing it here keeps the same pages from being
    // written twice. A call that yields no pages succeeds, as fwrite then returns 0 for a size of
    // 0.
    bool flushPages() {
        bool ok = std::fwrite(pages_.data(), 1, pages_.size(), file_) == pages_.size();
        pages_.clear();
        return ok;
    }
    bool ogg_ = true;
    pt::WavWriter wav_;
    pt::OggOpusEncoder encoder_{128000, 4, 1, pt::encoderThreads()};
    std::FILE* file_ = nullptr;
    std::string pages_;
    std::string part_;
};

// At most a quarter of the export: 0.2 minutes is 12 seconds and gets a fade of 3, while anything
// from 20 seconds up gets the full 5.
double fadeOutSeconds(size_t total) {
    return std::min(kFadeOutSeconds, double(total) / pt::kMixRate / 4);
}

// Within the fade at either end.
bool fading(size_t frame, size_t total) {
    return double(frame) < kFadeInSeconds * pt::kMixRate ||
           double(total - frame) < fadeOutSeconds(total) * pt::kMixRate;
}

// A raised-cosine gain: 0 at the very start and end, 1 in between.
float fadeAt(size_t frame, size_t total) {
    // Halfway through the fade-in, at 0.5 s, the curve gives 0.5 - 0.5 * cos(pi / 2) = 0.5. The
    // two gains are multiplied, so fades that overlap in a very short export still join without a
    // jump.
    const double t = double(frame) / pt::kMixRate, left = double(total - frame) / pt::kMixRate;
    const double in = std::min(1.0, t / kFadeInSeconds);
    const double out = std::min(1.0, left / fadeOutSeconds(total));
    auto curve = [](double x) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
    };
    return float(curve(in) * curve(out));
}

class ProgressBar {
public:
    explicit ProgressBar(std::ostream& err) : err_(err), shown_(isatty(STDERR_FILENO)) {}
    void show(double fraction) {
        // Draws only when the whole percentage changes; last_ starts at -1 so that 0% is drawn
        // too. At 45 percent, 45 * 30 / 100 gives 13 marks and 17 dots, and the carriage return
        // lets each drawing replace the one before.
        const int percent = int(fraction * 100);
        if (!shown_ || percent == last_) return;
        last_ = percent;
        const int filled = percent * 30 / 100;
        err_ << "\rexporting [" << std::string(size_t(filled), '#')
             << std::string(size_t(30 - filled), '.') << "] " << percent << "%" << std::flush;
    }
    void done() {
        if (shown_) err_ << "\n";
    }

private:
    std::ostream& err_;
    bool shown_;
    int last_ = -1;
};

// The player's save file and preferences, copied where the game may write.
bool copyData(const pt::AppFolders& from, const std::string& to) {
    const std::string save = DataManager::Instance().GameDataFileName;
    for (const auto& [source, target] :
         {std::pair{from.data + save, to + save},
          std::pair{from.data + "/prefs.json", to + "/prefs.json"}}) {
        // A file the player does not have yet is skipped and is no failure.
        if (!pt::fileExists(source)) continue;
        auto bytes = pt::readFile(source);
        if (!bytes || !pt::writeFileAtomic(target, *bytes)) return false;
    }
    return true;
}

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "plumtik-export-XXXXXX").string();
        // mkdtemp fills in the X's in place; path stays empty when it fails, which the caller
        // checks.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

}  // namespace

int exportSoundscape(const Options& options, const std::string& generatedAssets,
                     const SceneBuilder& build, std::ostream& err) {
    const std::string& target = options.exportFile;
    const bool ogg =
        endsWith(target, ".ogg") || endsWith(target, ".oga") || endsWith(target, ".opus");
    auto fail = [&](const std::string& why) {
        err << "plumtik-table: cannot export to " << target << ": " << why << "\n";
        return 1;
    };
    if (!ogg && !endsWith(target, ".wav")) return fail("the file must end in .ogg or .wav");

    pt::AppFolders folders = pt::AppFolders::defaults();
    if (!options.dataDir.empty()) folders.data = options.dataDir;
    TempFolder data;
    if (data.path.empty() || !copyData(folders, data.path + "/"))
        return fail("cannot copy the saved game");

    // A failed export leaves no partial file.
    SoundFile file;
    std::string why;
    if (!file.open(target, ogg, why)) return fail(why);
    const std::string part = file.part();
    auto discard = [&](const std::string& reason) {
        std::remove(part.c_str());
        return fail(reason);
    };

    Options play = options;
    play.headless = true;
    play.dataDir = data.path + "/";
    play.cacheDir = data.path;
    play.audioOut.clear();
    // A fixed seed, so that exports without --seed start from the same random numbers.
    if (!play.seed) play.seed = 1;
    try {
        Session session(play, generatedAssets, build);
        // The table it is made of, as a music player lists it.
        const GameData& record = DataManager::Instance().gameData();
        file.tag("TITLE", soundscapeTitle(record));
        file.tag("ARTIST", kSoundscapeArtist);
        file.tag("DESCRIPTION", soundscapeFigurines(record));
        session.run(kOpeningSeconds);
        // A soundscape, not a session: no interface sounds in it.
        session.scene().audio().mixer("Mixer")->setFloat("SEVol", -80);

        const size_t total = size_t(std::llround(options.exportMinutes * 60 * pt::kMixRate));
        size_t written = 0;
        bool ok = true;
        std::vector<float> faded;
        ProgressBar bar(err);
        session.setSoundTap([&](const float* sound, size_t frames) {
            // The session runs in steps of a second and can overshoot total; the surplus is cut
            // here. Once written equals total, frames is 0 and later blocks add nothing.
            frames = std::min(frames, total - written);
            faded.assign(sound, sound + 2 * frames);
            for (size_t i = 0; i < frames; ++i) {
                if (!fading(written + i, total)) continue;  // a gain of 1
                const float g = fadeAt(written + i, total);
                faded[2 * i] *= g;
                faded[2 * i + 1] *= g;
            }
            pt::softLimit(faded.data(), faded.size());  // what the speakers would have made of it
            ok = file.write(faded.data(), frames) && ok;
            written += frames;
            bar.show(double(written) / double(total));
        });
        // The body is empty because the tap does the work and raises written. The loop also ends
        // when a write has failed or the session stops running; the checks below tell these apart.
        while (written < total && ok && session.run(1.0)) {
        }
        bar.done();
        if (written < total && ok) return discard("the game stopped before the end");
        if (!ok || !file.close()) return discard("writing failed (is the disk full?)");
    } catch (const std::exception& e) {
        return discard(e.what());
    }
    if (std::rename(part.c_str(), target.c_str()) != 0)
        return discard("cannot rename the finished file");
    err << "plumtik-table: wrote " << options.exportMinutes << " min of the table to " << target
        << "\n";
    return 0;
}

}  // namespace plumtik
