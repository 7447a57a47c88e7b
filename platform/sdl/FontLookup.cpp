// The desktop's font lookup, through fontconfig.
#include <fontconfig/fontconfig.h>

#include "platform/sdl/Fonts.h"

namespace pt {

namespace {

std::optional<FontFile> match(bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK KR"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Coverage ranks above the family name, so a machine without Noto still gets
    // whatever font writes all three languages.
    FcCharSet* needed = FcCharSetCreate();
    for (char32_t c : kCjkProbe) FcCharSetAddChar(needed, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, needed);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    FcCharSet* has = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetCharSet(found, FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetIsSubset(needed, has)) {
        int index = 0;
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        file = FontFile{reinterpret_cast<const char*>(path), index};
    }
    if (found) FcPatternDestroy(found);
    FcCharSetDestroy(needed);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// Fontconfig is only asked once, at start-up, so it is shut down again at once
// (it keeps its caches otherwise).
std::optional<FontFaces> findCjkFonts() {
    if (!FcInit()) return std::nullopt;
    std::optional<FontFaces> faces;
    if (auto regular = match(false)) faces = FontFaces{*regular, match(true).value_or(*regular)};
    FcFini();
    return faces;
}

}  // namespace pt
