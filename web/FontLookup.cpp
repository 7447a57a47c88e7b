// The page's fonts: shipped beside the module (subset_fonts.py), in the page's
// files at /fonts; the suites that run under node read the build folder's copy.
#include "platform/Storage.h"
#include "platform/sdl/Fonts.h"

namespace pt {

std::optional<FontFaces> findCjkFonts() {
    for (const std::string dir : {"/fonts", PLUMTIK_WEB_FONTS})
        if (fileExists(dir + "/regular.otf"))
            return FontFaces{{dir + "/regular.otf", 0}, {dir + "/bold.otf", 0}};
    return std::nullopt;
}

}  // namespace pt
