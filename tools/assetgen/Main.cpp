// plumtik-assetgen OUTDIR   draws and synthesises every asset into OUTDIR
// plumtik-assetgen --list   prints the inventory, one name a line
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Storage.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Inventory.h"

namespace {

using assetgen::Asset;

// Long work first, so no thread is left with a big item at the end.
int cost(const Asset& a) {
    if (a.isPicture)
        return a.group == assetgen::PictureGroup::Stage ||
                       a.group == assetgen::PictureGroup::TitleBackground
                   ? 40
                   : 2;
    switch (a.sound) {
        case assetgen::SoundClass::Music: return 100;
        case assetgen::SoundClass::Ambience: return 50;
        case assetgen::SoundClass::FigurineLoop:
        case assetgen::SoundClass::FigurineMiddle: return 10;
        default: return 1;
    }
}

int usage() {
    std::fprintf(stderr, "usage: plumtik-assetgen [--jobs N] [--only NAME]... OUTDIR | --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::vector<std::string> only;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--list") {
            for (const Asset& a : assetgen::inventory()) std::printf("%s\n", a.name.c_str());
            return 0;
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = unsigned(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--only" && i + 1 < argc) {
            only.push_back(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-' && outDir.empty()) {
            outDir = arg;
        } else {
            return usage();
        }
    }
    if (outDir.empty()) return usage();
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "plumtik-assetgen: cannot make %s: %s\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    std::vector<const Asset*> work;
    for (const Asset& a : assetgen::inventory())
        if (only.empty() || std::find(only.begin(), only.end(), a.name) != only.end())
            work.push_back(&a);
    std::stable_sort(work.begin(), work.end(),
                     [](const Asset* a, const Asset* b) { return cost(*a) > cost(*b); });

    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0}, done{0};
    std::atomic<bool> failed{false};
    std::mutex printing;
    size_t shownTenth = 0;
    auto worker = [&] {
        for (size_t i; (i = next++) < work.size();) {
            const Asset& a = *work[i];
            try {
                std::string bytes = assetgen::generate(a);
                if (!pt::writeFileAtomic(outDir + "/" + a.file(), bytes))
                    throw std::runtime_error("cannot write the file");
            } catch (const std::exception& e) {
                std::lock_guard lock(printing);
                std::fprintf(stderr, "plumtik-assetgen: %s: %s\n", a.name.c_str(), e.what());
                failed = true;
            }
            size_t n = ++done;
            std::lock_guard lock(printing);
            size_t tenth = n * 10 / work.size();
            if (tenth > shownTenth) {
                shownTenth = tenth;
                double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("assets: %zu/%zu (%zu%%) %.1f s\n", n, work.size(), tenth * 10, s);
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::min<size_t>(jobs, work.size()); ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    return failed ? 1 : 0;
}
