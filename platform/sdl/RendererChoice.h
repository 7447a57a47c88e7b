#pragma once
// Which of SDL's renderers draws the window. A real GPU draws fastest; an
// OpenGL that is only a software rasteriser (Mesa's llvmpipe and its kin)
// costs far more than SDL's own software renderer for the same frames, so
// "auto" takes the software renderer there. The player can force either.
#include <optional>
#include <string_view>

namespace pt {

enum class RendererChoice { Auto, Gpu, Software };

// "auto", "gpu" or "software"; anything else is nullopt.
std::optional<RendererChoice> rendererChoiceNamed(std::string_view name);
// The PLUMTIK_RENDERER environment variable; Auto when unset, and a log line for a bad value.
RendererChoice rendererChoiceFromEnvironment();
// An OpenGL renderer string (glGetString(GL_RENDERER)) that names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);

}  // namespace pt
