/*
 * Turns a list of assets into files in one directory. generate() makes the bytes of a single
 * asset: a picture is drawn, checked for size and encoded, while a sound is synthesised and then
 * finished for its class. generateInto() sorts the work by rough cost and lets several threads
 * take items from a shared counter, with one mutex guarding the tally, the progress reports and
 * the failures. Errors travel as exceptions up to the worker, which records them and goes on to
 * the next asset.
 */
#include "tools/assetgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Png.h"
#include "platform/Storage.h"
#include "platform/Webp.h"
#include "tools/assetgen/Finish.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Sounds.h"

namespace assetgen {

// The group decides how number and variant are read: for some they pick a picture, for others the
// value 1 stands for true. The caller compares the result with pictureSize.
CanvasPtr draw(const Asset& a) {
    switch (a.group) {
        case PictureGroup::Stage: return stage(a.number);
        case PictureGroup::StageItem: return stageItem(a.number);
        case PictureGroup::StageTile: return stageTile(a.number);
        case PictureGroup::Cover: return cover(a.number);
        case PictureGroup::MusicItem: return musicItem(a.number);
        case PictureGroup::MusicTile: return musicTile(a.number);
        // The number is fixed at 0, which figurine() draws as the faint base with the dashed ring.
        case PictureGroup::EmptyPlace: return figurine(0, false);
        case PictureGroup::Figurine: return figurine(a.number, false);
        case PictureGroup::FigurinePop: return figurine(a.number, true);
        case PictureGroup::FigurineItem: return figurineItem(a.number);
        case PictureGroup::FigurineTile: return figurineTile(a.number);
        case PictureGroup::Card: return characterCard(a.number);
        case PictureGroup::Pack: return pack(a.number);
        case PictureGroup::BuyButton: return buyButton(a.number == 1, a.variant);
        case PictureGroup::ArrowLook: return arrowLook(a.number == 1);
        case PictureGroup::NotGot: return notGot();
        case PictureGroup::UnlockButton: return unlockButton(a.number == 1);
        case PictureGroup::PageBackground: return pageBackground(a.number);
        case PictureGroup::TileUnknown: return tileUnknown(a.number);
        case PictureGroup::CardBack: return cardBack(a.number);
        case PictureGroup::CompleteMark: return completeMark();
        case PictureGroup::SpeechBubble: return speechBubble();
        case PictureGroup::Advert: return advertButton(a.number, a.variant == 1);
        case PictureGroup::Face: return guideFace(a.number);
        case PictureGroup::Toy: return toyBubble(a.number, a.variant);
        case PictureGroup::ToySheet: return toySheet(a.number);
        case PictureGroup::ToyBackdrop: return toyBackdrop();
        case PictureGroup::TitleBackground: return titleBackground();
        case PictureGroup::Logo: return logo();
        case PictureGroup::AppIcon: return appIcon();
        case PictureGroup::AdArt: return advertArt(a.number);
        // These three groups share one function that tells them apart by the asset's name, so
        // renaming such an asset can change what is drawn.
        case PictureGroup::AdBadge:
        case PictureGroup::AdTag:
        case PictureGroup::AdBar: return advertChip(a.name);
        case PictureGroup::ShopBackdrop: return shopBackdrop(a.number == 1);
        case PictureGroup::Glow: return packGlow();
        case PictureGroup::Sparkles: return newSparkles();
        case PictureGroup::ShopTile: return shopTile();
        // A group without a case above ends up here without any error, so a new group with its own
        // drawing function needs its own case.
        default: return interfacePart(a);
    }
}

namespace {

Take synthesise(const Asset& a) {
    // There is no default, so a class without a case falls through to the throw and is reported as
    // a failed asset instead of being written as some other sound.
    switch (a.sound) {
        case SoundClass::Ambience: return ambience(a.number);
        case SoundClass::Music: return music(a.number, a.variant);
        case SoundClass::FigurineLoop:
        case SoundClass::FigurineLoopVariant:
        case SoundClass::FigurineMiddle:
        case SoundClass::FigurineShort: return figurineSound(a.number, a.variant);
        case SoundClass::Effect: return effect(a.name);
        case SoundClass::Dial: return dial(a.variant);
        case SoundClass::ToyPop: return toyPop(a.number, a.variant);
        case SoundClass::AdJingle: return advertJingle(a.number);
    }
    throw std::logic_error("sound class without a recipe");
}

// Long work first, so no thread is left with a big item at the end.
int cost(const Asset& a) {
    // Only the order of these numbers matters. Music goes first, then ambiences and advert
    // jingles, the large pictures, the main figurine sounds, the other pictures, and last the
    // remaining sounds.
    if (a.isPicture)
        return a.group == PictureGroup::Stage || a.group == PictureGroup::TitleBackground ||
                       a.group == PictureGroup::AdArt || a.group == PictureGroup::ShopBackdrop ||
                       a.group == PictureGroup::PageBackground
                   ? 40
                   : 2;
    switch (a.sound) {
        case SoundClass::Music: return 100;
        case SoundClass::Ambience:
        case SoundClass::AdJingle: return 50;
        case SoundClass::FigurineLoop:
        case SoundClass::FigurineMiddle: return 10;
        default: return 1;
    }
}

// Lossy at this quality shows nothing at full size on these soft, drawn
// pictures, at a fifth to an eighth of the PNG's bytes; method 4 is libwebp's balance
// of time and size. Lossless at effort 50 is a third smaller than PNG at zlib's 9.
std::string encodePicture(const pt::Picture& picture, PictureFormat format) {
    std::string bytes;
    const bool encoded =
        format == PictureFormat::Png
            ? pt::encodePng(picture, bytes, 9)
            : pt::encodeWebp(picture, bytes,
                             format == PictureFormat::Lossy ? pt::WebpCoding{false, 75, 4}
                                                            : pt::WebpCoding{true, 50, 4});
    // The throw carries the failure to the worker in generateInto, which lists it against the
    // asset's name.
    if (!encoded) throw std::runtime_error("picture encoding failed");
    return bytes;
}

// A picture whose format changed leaves no file of the older one behind, which
// would go on taking room in the set (and in what is installed).
void removeOtherFormats(const std::string& outDir, const Asset& a) {
    // Sounds have no second format to clear. For a picture the name in use now is a.file(), so
    // that one is skipped and only the other extension is deleted.
    if (!a.isPicture) return;
    for (const char* extension : {".png", ".webp"})
        if (const std::string other = a.name + extension;
            other != a.file() && pt::fileExists(outDir + "/" + other))
            pt::removeFile(outDir + "/" + other);
}

}  // namespace

std::string generate(const Asset& asset) {
    if (asset.isPicture) {
        CanvasPtr canvas = draw(asset);
        PictureSize size = pictureSize(asset.group);
        // Catches a drawing function and the size table drifting apart before any file is written.
        if (canvas->width() != size.width || canvas->height() != size.height)
            throw std::logic_error("picture drawn at the wrong size");
        return encodePicture(canvas->picture(), pictureFormat(asset.group));
    }
    Take take = synthesise(asset);
    // Only the sound is moved out of the take, so loopFrames can still be read in the same call.
    // finishSound uses it only for classes that loop.
    return finishSound(std::move(take.sound), asset.sound, take.loopFrames);
}

// Blocks until all the work is done and returns the failures in the order they occurred; an empty
// list means none were recorded. The assets are held by pointer, so they must outlive the call.
// The progress callback runs on worker threads with the lock held: it should be quick, and it must
// not throw, as nothing there would catch it.
std::vector<Failure> generateInto(const std::string& outDir, std::vector<const Asset*> work,
                                  unsigned jobs,
                                  const std::function<void(const Progress&)>& progress) {
    // The stable sort keeps assets of equal cost in the caller's order.
    std::stable_sort(work.begin(), work.end(),
                     [](const Asset* a, const Asset* b) { return cost(*a) > cost(*b); });
    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::mutex lock;
    size_t done = 0, shownTenth = 0;
    std::vector<Failure> failures;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread. Every thread takes one
        // index past the end before it stops, so next finishes above the number of items.
        for (size_t i; (i = next++) < work.size();) {
            const Asset& a = *work[i];
            std::string reason;
            try {
                // generate() runs before the write begins, so an asset that throws leaves its
                // earlier file as it was and skips the removal below as well.
                if (!pt::writeFileAtomic(outDir + "/" + a.file(), generate(a)))
                    reason = "cannot write the file";
                removeOtherFormats(outDir, a);
            } catch (const std::exception& e) {
                reason = e.what();
            }
            // Taken only after the drawing and writing, so threads wait on each other just for the
            // bookkeeping.
            std::lock_guard guard(lock);
            if (!reason.empty()) failures.push_back({a.name, reason});
            // Whole tenths, rounded down, with failed assets counted too. Of 37 assets the third
            // gives 30 / 37 = 0 and the fourth 40 / 37 = 1, the first report. With fewer than ten
            // assets some tenths are skipped.
            size_t tenth = ++done * 10 / work.size();
            if (tenth > shownTenth && progress) {
                shownTenth = tenth;
                progress({done, work.size(),
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                              .count()});
            }
        }
    };
    std::vector<std::thread> threads;
    // At least one thread even when jobs is 0, but never more than there are assets. An empty list
    // starts none, so the division by work.size() above is never reached.
    for (unsigned t = 0; t < std::min<size_t>(std::max(1u, jobs), work.size()); ++t)
        threads.emplace_back(worker);
    // The workers use this function's locals by reference, so all of them must have ended before
    // it returns.
    for (std::thread& t : threads) t.join();
    return failures;
}

}  // namespace assetgen
