#pragma once
// Whether the window's OpenGL would run on a GPU, asked in a short-lived child
// process. Making one OpenGL context loads its driver for good: Mesa's llvmpipe
// keeps its libraries and a thread per core in the process for the whole run
// (some 65 MB and 31 threads on the development machine), even when the answer
// is to draw without it. The child is gone once it has answered, and with it
// all of that. It opens its own connection to the display, so it must start
// before this process's SDL video does.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/sdl/RendererChoice.h"

struct SDL_Renderer;

namespace pt {

// What SDL's accelerated renderer turned out to be.
struct ProbeAnswer {
    bool accelerated = false;  // an accelerated renderer opened (not SDL's software one)
    std::string openGl;        // its OpenGL's renderer string ("llvmpipe (LLVM 15...)"), or ""
};

class RendererProbe {
public:
    // Starts the child; none where no process can be made (a browser page) or
    // where SDL's video runs in this process already.
    static RendererProbe start();
    RendererProbe() = default;
    RendererProbe(RendererProbe&& other) noexcept;
    RendererProbe& operator=(RendererProbe&& other) noexcept;
    ~RendererProbe();  // a child still at work is stopped

    bool started() const { return child_ > 0; }
    // The child's answer, waited for (five seconds from the start at most); nullopt
    // when none was started. A child that fails, or does not answer in time, found
    // no accelerated renderer.
    std::optional<ProbeAnswer> answer();
    // The same without waiting: nullopt while the child is still at work.
    std::optional<ProbeAnswer> ready();

private:
    std::optional<ProbeAnswer> take(bool wait);
    void stop();
    pid_t child_ = -1;
    int pipe_ = -1;
    std::chrono::steady_clock::time_point deadline_;
    std::string said_;
};

// The choice the last start's probe came to, kept in FILE ("gpu" or "software"), so
// that the next window opens without waiting for its child; nullopt when none is kept.
std::optional<RendererChoice> readRememberedChoice(const std::string& file);
void rememberChoice(const std::string& file, RendererChoice choice);

// Auto's choice by the answer: the GPU where there is one, SDL's software renderer
// where the accelerated one is none or its OpenGL a software rasteriser (said in the log).
RendererChoice choiceBy(const ProbeAnswer& answer);

// The renderer draws in software (SDL's own, as SDL_RENDER_DRIVER may ask for).
bool drawsInSoftware(SDL_Renderer* renderer);
// The renderer string of the OpenGL context the renderer made current, or "".
std::string openGlRenderer(SDL_Renderer* renderer);

}  // namespace pt
