/*
 * Holds the generator's fixed tables and the full list of assets. A private builder appends one
 * entry per picture and then one per sound, each with a name, a group or class and up to two
 * numbers. Entries carry no size, format or loudness: callers find those by group or class through
 * the lookups here, which scan the small tables row by row. Each table is built on first use and
 * stays unchanged afterwards, so references and pointers into it stay valid while the program
 * runs. A new group or sound class needs its own table row, or its lookup throws.
 */
#include "tools/assetgen/Inventory.h"

#include <cstdio>
#include <stdexcept>

#include "game/table/FigurineKinds.h"
#include "platform/ads/AdCreatives.h"

namespace assetgen {

// Rows may stand in any order, because pictureSize matches on the group and not on the position.
// If a group were listed twice, the first row would win.
const std::vector<PictureSize>& pictureSizes() {
    static const std::vector<PictureSize> sizes = {
        {PictureGroup::Stage, 1080, 1920},
        {PictureGroup::StageItem, 300, 300},
        {PictureGroup::StageTile, 300, 300},
        {PictureGroup::Cover, 300, 300},
        {PictureGroup::MusicItem, 300, 300},
        {PictureGroup::MusicTile, 300, 300},
        {PictureGroup::EmptyPlace, 360, 360},
        {PictureGroup::Figurine, 360, 360},
        {PictureGroup::FigurinePop, 360, 360},
        {PictureGroup::FigurineItem, 300, 300},
        {PictureGroup::FigurineTile, 300, 300},
        {PictureGroup::Card, 600, 840},
        {PictureGroup::Pack, 600, 800},
        {PictureGroup::BuyButton, 480, 160},
        {PictureGroup::ArrowLook, 160, 160},
        {PictureGroup::NotGot, 300, 300},
        {PictureGroup::UnlockButton, 320, 120},
        {PictureGroup::Advert, 480, 160},
        {PictureGroup::Face, 400, 400},
        {PictureGroup::Toy, 300, 300},
        {PictureGroup::ToySheet, 1000, 1300},
        {PictureGroup::ToyBackdrop, 1080, 1920},
        {PictureGroup::TitleBackground, 1080, 1920},
        {PictureGroup::Logo, 900, 420},
        {PictureGroup::AppIcon, 512, 512},
        {PictureGroup::ButtonRound, 256, 256},
        {PictureGroup::ButtonPill, 512, 160},
        {PictureGroup::Panel, 800, 800},
        {PictureGroup::Dim, 64, 64},
        {PictureGroup::PageBackground, 1080, 1920},
        {PictureGroup::TileUnknown, 300, 300},
        {PictureGroup::CardBack, 600, 840},
        {PictureGroup::CompleteMark, 240, 240},
        {PictureGroup::TallPanel, 800, 1360},
        {PictureGroup::SpeechBubble, 820, 300},
        {PictureGroup::SliderTrack, 600, 48},
        {PictureGroup::SliderHandle, 96, 96},
        {PictureGroup::Icon, 192, 192},
        {PictureGroup::EditMarker, 360, 360},
        {PictureGroup::ListEntry, 900, 220},
        {PictureGroup::NewBadge, 200, 100},
        {PictureGroup::Arrow, 160, 160},
        {PictureGroup::MusicPlayer, 600, 200},
        {PictureGroup::CoinPanel, 270, 132},
        {PictureGroup::ChargerPanel, 250, 100},
        {PictureGroup::AdArt, 1080, 1920},
        {PictureGroup::AdBadge, 160, 160},
        {PictureGroup::AdTag, 200, 88},
        {PictureGroup::AdBar, 16, 16},
        {PictureGroup::PhotoFrame, 560, 960},
        {PictureGroup::SharePanel, 1080, 900},
        {PictureGroup::ShopBackdrop, 1080, 1920},
        {PictureGroup::Glow, 800, 800},
        {PictureGroup::Sparkles, 900, 900},
        {PictureGroup::ShopTile, 310, 320},
        {PictureGroup::HintArrow, 180, 180},
        {PictureGroup::Switch, 200, 110},
    };
    return sizes;
}

// Returns a copy of the matching row, so Card gives 600 by 840.
PictureSize pictureSize(PictureGroup group) {
    for (const PictureSize& s : pictureSizes())
        if (s.group == group) return s;
    // Reached only when an enumerator has no row in the table. That is a mistake in the program
    // and not bad input, hence logic_error.
    throw std::logic_error("picture group without a size");
}

// Lossy groups are named one by one and everything else but the icon falls to the default, so a
// group that must be lossy has to be added to the list by hand.
PictureFormat pictureFormat(PictureGroup group) {
    switch (group) {
        case PictureGroup::Stage:
        case PictureGroup::StageItem:
        case PictureGroup::StageTile:
        case PictureGroup::Cover:
        case PictureGroup::MusicItem:
        case PictureGroup::MusicTile:
        case PictureGroup::EmptyPlace:
        case PictureGroup::Figurine:
        case PictureGroup::FigurinePop:
        case PictureGroup::FigurineItem:
        case PictureGroup::FigurineTile:
        case PictureGroup::Card:
        case PictureGroup::Pack:
        case PictureGroup::NotGot:
        case PictureGroup::Face:
        case PictureGroup::Toy:
        case PictureGroup::ToySheet:
        case PictureGroup::ToyBackdrop:
        case PictureGroup::TitleBackground:
        case PictureGroup::PageBackground:
        case PictureGroup::TileUnknown:
        case PictureGroup::CardBack:
        case PictureGroup::ShopBackdrop:
        case PictureGroup::Glow:
        case PictureGroup::Sparkles:
        case PictureGroup::AdArt: return PictureFormat::Lossy;
        case PictureGroup::AppIcon: return PictureFormat::Png;
        // A new group without a case lands here unnoticed, since a default also quiets the
        // compiler's usual warning about unhandled enumerators.
        default: return PictureFormat::Lossless;
    }
}

// Lossy and lossless pictures share the .webp ending, so the name alone does not tell them apart:
// D07 becomes D07.webp, AppIcon becomes AppIcon.png and C01cp becomes C01cp.ogg.
std::string Asset::file() const {
    // Sounds must leave before the format is asked for: their group is only the zero default,
    // which equals Stage and would give them a .webp name.
    if (!isPicture) return name + ".ogg";
    return name + (pictureFormat(group) == PictureFormat::Png ? ".png" : ".webp");
}

// Each row follows the field order of SoundClassInfo. A figurine loop, for example, must be
// seamless, last 1.5 to 8 seconds, sit at -27 LUFS and keep its true peaks at or below -6 dBTP. No
// row allows a peak above kPeakCeilingDb.
const std::vector<SoundClassInfo>& soundClasses() {
    // Integrated loudness (LUFS). The table sums a music, an ambience and up to
    // six figurines at 0 dB: the music leads at -21, every looping figurine and
    // the ambience sit 6 LU under it, so four loops and the rest make about
    // -17.5 LUFS and a table of one loop about -19. One-shots come now and then
    // over the rest and may stand a little higher; effects are heard over a
    // page's music alone. A figurine's steps and knocks keep their peaks 6 dB
    // under full scale, so that a full table sums under -1 dBFS.
    static const std::vector<SoundClassInfo> classes = {
        {SoundClass::Ambience, "ambience", true, 4.0, 30.0, -27.0, -1.0, true},
        {SoundClass::Music, "music", true, 20.0, 40.0, -21.0, -1.0, false},
        {SoundClass::FigurineLoop, "figurine loop", true, 1.5, 8.0, -27.0, -6.0, false},
        {SoundClass::FigurineLoopVariant, "figurine loop variant", false, 0.3, 3.0, -27.0, -6.0,
         false},
        {SoundClass::FigurineMiddle, "figurine middle", false, 1.2, 6.0, -26.0, -6.0, false},
        {SoundClass::FigurineShort, "figurine short", false, 0.1, 1.5, -26.0, -6.0, false},
        {SoundClass::Effect, "effect", false, 0.05, 2.0, -24.0, -1.0, true},
        {SoundClass::Dial, "dial", false, 0.03, 0.25, -26.0, -1.0, true},
        {SoundClass::ToyPop, "toy pop", false, 0.05, 0.6, -24.0, -1.0, true},
        {SoundClass::AdJingle, "advert jingle", true, 6.0, 16.0, -21.0, -1.0, false},
    };
    return classes;
}

// Gives a reference into the static table, not a copy, so a caller may hold on to it.
const SoundClassInfo& soundClass(SoundClass cls) {
    for (const SoundClassInfo& c : soundClasses())
        if (c.cls == cls) return c;
    throw std::logic_error("sound class without an entry");
}

// The position in this list becomes the picture's number in build, from 0 for IconEdit to 25 for
// IconAlarm. Inserting a name in the middle renumbers every icon after it, so append new ones at
// the end to keep the numbers.
const std::vector<std::string>& iconNames() {
    static const std::vector<std::string> names = {
        "IconEdit",  "IconClose",  "IconCamera", "IconShop",  "IconBook",  "IconSetting",
        "IconCoin",  "IconVolume", "IconFlip",   "IconMusic", "IconStage", "IconSleep",
        "IconShare", "IconLink",   "IconSave",   "IconCopy",  "IconOpen",  "IconCard",
        "IconCake",  "IconHeart",  "IconCloud",  "IconCheck", "IconPause", "IconPlay",
        "IconDice",  "IconAlarm",
    };
    return names;
}

namespace {

// Pads to at least two digits: 7 gives "07" and 72 gives "72". Two is a minimum width, so 100
// would give three digits and break the even length of the names.
std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The effects the sound-effect player names, in its own order.
const char* const kEffects[] = {
    "coin",     "pay",      "shake",  "packopen", "slide1", "slide2", "slide3",
    "cardflip", "packgone", "packin", "ok",       "click",  "item",   "newitem",
    "nocoin",   "view",     "set",    "set2",     "result", "shot",
};
// Clips in each bubble toy's pop family.
constexpr int kToyPops[5] = {5, 5, 4, 5, 6};

// Appends in the order the list is later read, so all picture calls must stay ahead of the first
// sound call to keep the order the header promises. Nothing here checks that a name is used once.
std::vector<Asset> build() {
    std::vector<Asset> out;
    // The braces fill Asset by position: name, isPicture, group, sound, number, variant.
    // Reordering the struct's fields means changing both of these helpers; a picture leaves the
    // sound class at its default.
    auto picture = [&](std::string name, PictureGroup group, int number = 0, int variant = 0) {
        out.push_back({std::move(name), true, group, {}, number, variant});
    };
    auto sound = [&](std::string name, SoundClass cls, int number = 0, int variant = 0) {
        out.push_back({std::move(name), false, {}, cls, number, variant});
    };

    // Numbers 0 to 12 give thirteen stages, B00 to B12, and as many items. The Col_ tiles start at
    // 1, so stage 0 has no tile; covers and music tiles below follow the same split.
    for (int n = 0; n <= 12; ++n) picture("B" + twoDigits(n), PictureGroup::Stage, n);
    for (int n = 0; n <= 12; ++n) picture("B" + twoDigits(n) + "v", PictureGroup::StageItem, n);
    for (int n = 1; n <= 12; ++n) picture("Col_" + twoDigits(n), PictureGroup::StageTile, n);
    for (int n = 0; n <= 12; ++n) picture("C" + twoDigits(n) + "p", PictureGroup::Cover, n);
    // Number 99 lies outside the 0 to 12 run of the covers, so code that goes by the number must
    // expect it.
    picture("C99p", PictureGroup::Cover, 99);
    for (int n = 0; n <= 12; ++n) picture("C" + twoDigits(n) + "v", PictureGroup::MusicItem, n);
    for (int n = 1; n <= 12; ++n) picture("C" + twoDigits(n), PictureGroup::MusicTile, n);
    picture("D00", PictureGroup::EmptyPlace);
    // Each figurine adds five pictures, 360 in all. Number 7 gives D07, D07a, D07v, Col_CD07 and
    // D07_card, all with number 7, so only the group tells them apart.
    for (int n = 1; n <= 72; ++n) {
        std::string code = "D" + twoDigits(n);
        picture(code, PictureGroup::Figurine, n);
        picture(code + "a", PictureGroup::FigurinePop, n);
        picture(code + "v", PictureGroup::FigurineItem, n);
        picture("Col_CD" + twoDigits(n), PictureGroup::FigurineTile, n);
        picture(code + "_card", PictureGroup::Card, n);
    }
    for (int n = 1; n <= 12; ++n) picture("Pack" + twoDigits(n), PictureGroup::Pack, n);
    // For the buy buttons the number is the state, 1 when buying is possible and 0 when not, and
    // the variant is the price: 1 here, 5 for the toy start buttons.
    picture("canbuy", PictureGroup::BuyButton, 1, 1);
    picture("cantbuy", PictureGroup::BuyButton, 0, 1);
    picture("liveB", PictureGroup::ArrowLook, 1);
    picture("deadB", PictureGroup::ArrowLook, 0);
    picture("notget", PictureGroup::NotGot);
    picture("UnlockButton", PictureGroup::UnlockButton, 1);
    picture("LockButton", PictureGroup::UnlockButton, 0);
    const char* const languages[] = {"Kor", "Eng", "Jpn"};
    // The number is the language's index, 0 for Kor, 1 for Eng and 2 for Jpn, and the variant is 1
    // for ADable and 0 for NOAD. Reordering the array changes which language a number means.
    for (int l = 0; l < 3; ++l) {
        picture(std::string("ADable_") + languages[l], PictureGroup::Advert, l, 1);
        picture(std::string("NOAD_") + languages[l], PictureGroup::Advert, l, 0);
    }
    picture("face1", PictureGroup::Face, 1);
    picture("face2", PictureGroup::Face, 2);
    for (int t = 1; t <= 5; ++t) {
        std::string toy = "Toy" + std::to_string(t);
        // The variant is the toy's state: 0 unpopped, 1 popped, 2 popped with a coin.
        picture(toy + "_unpop", PictureGroup::Toy, t, 0);
        picture(toy + "_pop", PictureGroup::Toy, t, 1);
        picture(toy + "_coinpop", PictureGroup::Toy, t, 2);
        picture(toy + "_sheet", PictureGroup::ToySheet, t);
    }
    picture("ToyBG", PictureGroup::ToyBackdrop);
    picture("ToyStart", PictureGroup::BuyButton, 1, 5);
    picture("ToyStartOff", PictureGroup::BuyButton, 0, 5);
    picture("TitleBG", PictureGroup::TitleBackground);
    picture("Logo", PictureGroup::Logo);
    picture("AppIcon", PictureGroup::AppIcon);
    picture("ButtonRound", PictureGroup::ButtonRound);
    picture("ButtonPill", PictureGroup::ButtonPill);
    // Same group, number and variant as ButtonPill, so only the name separates the two.
    picture("TagPill", PictureGroup::ButtonPill);
    picture("Panel", PictureGroup::Panel, 0);
    picture("PanelDark", PictureGroup::Panel, 1);
    picture("Dim", PictureGroup::Dim);
    picture("Flash", PictureGroup::Dim, 1);
    picture("BookBG", PictureGroup::PageBackground, 0);
    picture("CardBG", PictureGroup::PageBackground, 1);
    for (int n = 1; n <= 12; ++n) picture("Col_none" + twoDigits(n), PictureGroup::TileUnknown, n);
    for (int n = 1; n <= 12; ++n) picture("CardBack" + twoDigits(n), PictureGroup::CardBack, n);
    picture("CompleteMark", PictureGroup::CompleteMark);
    picture("PanelTall", PictureGroup::TallPanel);
    picture("SpeechBubble", PictureGroup::SpeechBubble);
    picture("SliderTrack", PictureGroup::SliderTrack, 0);
    picture("SliderFill", PictureGroup::SliderTrack, 1);
    picture("SliderHandle", PictureGroup::SliderHandle);
    for (size_t i = 0; i < iconNames().size(); ++i)
        picture(iconNames()[i], PictureGroup::Icon, int(i));
    picture("EditMarker", PictureGroup::EditMarker);
    picture("ListEntry", PictureGroup::ListEntry);
    picture("NewBadge", PictureGroup::NewBadge);
    picture("ArrowLeft", PictureGroup::Arrow, 0);
    picture("ArrowRight", PictureGroup::Arrow, 1);
    picture("MusicPlayer", PictureGroup::MusicPlayer);
    picture("CoinPanel", PictureGroup::CoinPanel);
    picture("ChargerPanel", PictureGroup::ChargerPanel);
    // The art here and the jingles at the end run over the same count, so each advert number has
    // one picture and one sound.
    for (int n = 1; n <= pt::kAdCreativeCount; ++n)
        picture(pt::adArtName(n), PictureGroup::AdArt, n);
    // These three also share group, number and variant, and differ in name alone.
    for (const char* chip : {"AdRing", "AdClose", "AdCheck"}) picture(chip, PictureGroup::AdBadge);
    picture("AdTag", PictureGroup::AdTag);
    picture("AdBar", PictureGroup::AdBar);
    picture("PhotoFrame", PictureGroup::PhotoFrame);
    picture("SheetPanel", PictureGroup::SharePanel);
    picture("ShopBG", PictureGroup::ShopBackdrop, 0);
    picture("BuyBG", PictureGroup::ShopBackdrop, 1);
    picture("Glow", PictureGroup::Glow);
    picture("Sparkles", PictureGroup::Sparkles);
    picture("ShopTile", PictureGroup::ShopTile);
    picture("HintArrowUp", PictureGroup::HintArrow, 0);
    picture("HintArrowDown", PictureGroup::HintArrow, 1);
    picture("HintArrowLeft", PictureGroup::HintArrow, 2);
    picture("SwitchOn", PictureGroup::Switch, 1);
    picture("SwitchOff", PictureGroup::Switch, 0);

    for (int n = 1; n <= 12; ++n) sound("B" + twoDigits(n) + "cp", SoundClass::Ambience, n);
    // Track 0 has a single version. Tracks 1 to 12 have two, ending in cp and cp2 and told apart
    // by variant 1 and 2, which makes 25 music sounds.
    sound("C00cp", SoundClass::Music, 0, 1);
    for (int n = 1; n <= 12; ++n) sound("C" + twoDigits(n) + "cp", SoundClass::Music, n, 1);
    for (int n = 1; n <= 12; ++n) sound("C" + twoDigits(n) + "cp2", SoundClass::Music, n, 2);
    for (int n = 1; n <= 72; ++n) {
        std::string code = "D" + twoDigits(n);
        // By default the first clip is the loop and the second its shorter variant, which has its
        // own duration bounds and does not have to loop.
        SoundClass first = SoundClass::FigurineLoop, second = SoundClass::FigurineLoopVariant;
        // Both tables are indexed by the figurine number itself, so they need an entry at 72. A
        // figurine marked in both counts as short, because that test comes first, and both its
        // clips then share one class.
        if (kShortFigurines[n])
            first = second = SoundClass::FigurineShort;
        else if (kMiddleFigurines[n])
            first = second = SoundClass::FigurineMiddle;
        sound(code + "cp1", first, n, 1);
        sound(code + "cp2", second, n, 2);
    }
    for (const char* e : kEffects) sound(e, SoundClass::Effect);
    // The clip index goes in the variant and the number stays 0, as there is only one dial family.
    for (int k = 1; k <= 5; ++k) sound("dial" + std::to_string(k), SoundClass::Dial, 0, k);
    for (int t = 1; t <= 5; ++t)
        for (int k = 1; k <= kToyPops[t - 1]; ++k)
            sound("toy" + std::to_string(t) + "_" + std::to_string(k), SoundClass::ToyPop, t, k);
    for (int n = 1; n <= pt::kAdCreativeCount; ++n)
        sound(pt::adJingleName(n), SoundClass::AdJingle, n);
    return out;
}

}  // namespace

// The list is built once, on the first call, and never grows afterwards, so main can hand out
// pointers to its entries.
const std::vector<Asset>& inventory() {
    static const std::vector<Asset> assets = build();
    return assets;
}

}  // namespace assetgen
