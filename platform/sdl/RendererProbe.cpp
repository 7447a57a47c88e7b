#include "platform/sdl/RendererProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/sdl/Video.h"

namespace pt {

// A page makes no processes: there is no child to ask.
#if !defined(__EMSCRIPTEN__)
namespace {

// Long enough for a driver's first start on a loaded machine.
constexpr int kAnswerMillis = 5000;

// The child's whole work: one hidden window, SDL's accelerated renderer on it,
// and what that runs on, written as "A" + the OpenGL name, or "N" for none.
[[noreturn]] void answerInChild(int out) {
    std::string answer = "N";
    try {
        startVideo(false);
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer && !drawsInSoftware(renderer)) answer = "A" + openGlRenderer(renderer);
    } catch (...) {
    }
    for (size_t done = 0; done < answer.size();) {
        const ssize_t n = write(out, answer.data() + done, answer.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    // Nothing of the parent's (its files, its exit handlers) is the child's to finish.
    _exit(0);
}

}  // namespace
#endif

RendererProbe RendererProbe::start() {
    RendererProbe probe;
#if !defined(__EMSCRIPTEN__)
    // The child would share a display connection already open here.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return probe;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return probe;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        answerInChild(fds[1]);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return probe;
    }
    probe.child_ = pid;
    probe.pipe_ = fds[0];
    probe.deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMillis);
#endif
    return probe;
}

RendererProbe::RendererProbe(RendererProbe&& other) noexcept {
    *this = std::move(other);
}

RendererProbe& RendererProbe::operator=(RendererProbe&& other) noexcept {
    if (this != &other) {
        stop();
        std::swap(child_, other.child_);
        std::swap(pipe_, other.pipe_);
        std::swap(deadline_, other.deadline_);
        std::swap(said_, other.said_);
    }
    return *this;
}

RendererProbe::~RendererProbe() {
    stop();
}

void RendererProbe::stop() {
    if (pipe_ >= 0) close(pipe_);
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    child_ = pipe_ = -1;
}

std::optional<ProbeAnswer> RendererProbe::answer() {
    return take(true);
}

std::optional<ProbeAnswer> RendererProbe::ready() {
    return take(false);
}

// Reads what the child has said so far; its answer once it has gone (its end of
// the pipe closed) or the time is up, when it is stopped.
std::optional<ProbeAnswer> RendererProbe::take(bool wait) {
    if (child_ <= 0) return std::nullopt;
    bool done = false;
    while (!done) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        pollfd in{pipe_, POLLIN, 0};
        if (left.count() <= 0) break;
        const int ready = poll(&in, 1, wait ? int(left.count()) : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0 && !wait) return std::nullopt;
        char buffer[256];
        const ssize_t n = ready > 0 ? read(pipe_, buffer, sizeof buffer) : 0;
        if (n > 0)
            said_.append(buffer, size_t(n));
        else
            done = true;  // the child has said all and gone
    }
    stop();
    ProbeAnswer answer;
    if (!said_.empty() && said_[0] == 'A') {
        answer.accelerated = true;
        answer.openGl = said_.substr(1);
    }
    said_.clear();
    return answer;
}

RendererChoice choiceBy(const ProbeAnswer& answer) {
    if (!answer.accelerated) {
        log("no accelerated renderer here: drawing with SDL's software renderer");
        return RendererChoice::Software;
    }
    if (!isSoftwareRasteriser(answer.openGl)) return RendererChoice::Gpu;
    log("OpenGL here is " + answer.openGl +
        ", a software rasteriser: drawing with SDL's software renderer");
    return RendererChoice::Software;
}

std::optional<RendererChoice> readRememberedChoice(const std::string& file) {
    constexpr size_t kMaxBytes = 64;
    std::string text = readRegularFile(file, kMaxBytes).bytes.value_or("");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const auto choice = rendererChoiceNamed(text);
    if (choice == RendererChoice::Auto) return std::nullopt;
    return choice;
}

void rememberChoice(const std::string& file, RendererChoice choice) {
    writeFileAtomic(file, choice == RendererChoice::Gpu ? "gpu\n" : "software\n");
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::string openGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace pt
