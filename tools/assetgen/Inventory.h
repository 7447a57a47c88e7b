#pragma once
// Every picture and sound the game looks up by name, with the size of each
// picture and the class of each sound. The generator draws from this list and
// the asset test checks the generated files against it.
#include <string>
#include <vector>

namespace assetgen {

// Pictures of one group share a size.
// clang-format off
enum class PictureGroup {
    Stage, StageItem, StageTile,
    Cover, MusicItem, MusicTile,
    EmptyPlace, Figurine, FigurinePop, FigurineItem, FigurineTile, Card,
    Pack, BuyButton, ArrowLook, NotGot, UnlockButton, Advert, Face, Toy, ToySheet, ToyBackdrop,
    TitleBackground, Logo, ButtonRound, ButtonPill, Panel, Dim,
    PageBackground, TileUnknown, CardBack, CompleteMark, TallPanel, SpeechBubble,
    SliderTrack, SliderHandle, Icon, EditMarker, ListEntry, NewBadge, Arrow, MusicPlayer,
    CoinPanel, ChargerPanel, ShopBackdrop, Glow, Sparkles, ShopTile,
    AdArt, AdBadge, AdTag, AdBar,  // the offline advert network's page
    PhotoFrame, SharePanel,
    HintArrow, Switch,  // the tutorial's arrows, the settings page's switch
    AppIcon,  // the desktop menu's icon, installed beside the game
};
// clang-format on

struct PictureSize {
    PictureGroup group;
    int width, height;
};
// The one table of picture sizes.
const std::vector<PictureSize>& pictureSizes();
PictureSize pictureSize(PictureGroup group);

// How a group's pictures are stored. Drawn scenes, figurines and cards are lossy
// WebP (their alpha kept lossless); the interface's flat parts and badges, whose
// edges and words must stay crisp when stretched, lossless WebP; the desktop's
// icon a PNG, which the menus and the page's manifest read.
enum class PictureFormat { Lossy, Lossless, Png };
PictureFormat pictureFormat(PictureGroup group);

// Sounds of one class share a loudness, duration bounds and whether they loop.
// clang-format off
enum class SoundClass {
    Ambience, Music,
    FigurineLoop, FigurineLoopVariant, FigurineMiddle, FigurineShort,
    Effect, Dial, ToyPop, AdJingle,
};
// clang-format on

struct SoundClassInfo {
    SoundClass cls;
    const char* name;
    bool loops;  // seamless: the last sample leads into the first
    double minSeconds, maxSeconds;
    double lufs;    // the loudness every sound of the class is set to
    double peakDb;  // its true peaks stay at or below this (dBTP)
    bool centred;   // sits in the middle: both sides at one power over the whole sound
};
const std::vector<SoundClassInfo>& soundClasses();
const SoundClassInfo& soundClass(SoundClass cls);

// Every true peak stays at or below this (dBTP).
constexpr double kPeakCeilingDb = -1.0;
constexpr int kSampleRate = 48000;

struct Asset {
    std::string name;
    bool isPicture;
    PictureGroup group{};  // pictures
    SoundClass sound{};    // sounds
    int number = 0;        // the item, pack, toy or variant number it is drawn for
    int variant =
        0;  // a second index: 1 or 2 for figurine sounds, clip number for families, a price
    std::string file() const;
};

// In a fixed order: pictures first, then sounds.
const std::vector<Asset>& inventory();

// The interface's own pictures that the pages use, by name.
const std::vector<std::string>& iconNames();

}  // namespace assetgen
