/*
 * Turns a name or the PLUMTIK_RENDERER variable into a renderer choice, and tells from an OpenGL
 * renderer string whether it names a software rasteriser.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace pt {

std::optional<RendererChoice> rendererChoiceNamed(std::string_view name) {
    // Names match exactly and in lower case only, so "GPU" gives nullopt.
    if (name == "auto") return RendererChoice::Auto;
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

RendererChoice rendererChoiceFromEnvironment() {
    const char* value = std::getenv("PLUMTIK_RENDERER");
    if (!value || !*value) return RendererChoice::Auto;
    if (auto choice = rendererChoiceNamed(value)) return *choice;
    log("PLUMTIK_RENDERER is '" + std::string(value) +
        "', not auto, gpu or software: choosing by itself");
    return RendererChoice::Auto;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    // Lower-cased because the names below are; they match anywhere in the string, so "llvmpipe
    // (LLVM 15)" is found.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace pt
