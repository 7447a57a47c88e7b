// plumtik-assetgen [--jobs N] [--only NAME]... OUTDIR   draws and synthesises the assets into
// OUTDIR plumtik-assetgen --list                                prints the inventory, one name a
// line
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Inventory.h"

namespace {

// Returns the exit status for a bad command line, so callers can print and leave in one statement.
int usage() {
    std::fprintf(stderr, "usage: plumtik-assetgen [--jobs N] [--only NAME]... OUTDIR | --list\n");
    return 2;
}

}  // namespace

// Exit status is 0 on success, 1 when the directory or an asset fails, and 2 for bad arguments or
// an unknown asset name.
int main(int argc, char** argv) {
    using assetgen::Asset;
    std::string outDir;
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--list") {
            for (const Asset& a : assetgen::inventory()) std::printf("%s\n", a.name.c_str());
            return 0;
        } else if (arg == "--jobs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so "abc", "0" and "-3" all mean one job.
            jobs = unsigned(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--only" && i + 1 < argc) {
            only.push_back(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-' && outDir.empty()) {
            // Only the first plain argument is taken; a second one, or an option lacking its
            // value, ends in usage.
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
    // Work follows inventory order, and a name given twice with --only is still drawn once.
    for (const Asset& a : assetgen::inventory())
        if (only.empty() || std::find(only.begin(), only.end(), a.name) != only.end())
            work.push_back(&a);
    for (const std::string& name : only)
        if (std::none_of(work.begin(), work.end(),
                         [&](const Asset* a) { return a->name == name; })) {
            std::fprintf(stderr, "plumtik-assetgen: no asset is named %s\n", name.c_str());
            return 2;
        }

    auto failures = assetgen::generateInto(outDir, work, jobs, [](const assetgen::Progress& p) {
        std::printf("assets: %zu/%zu (%zu%%) %.1f s\n", p.done, p.total, p.done * 100 / p.total,
                    p.seconds);
        // Without the flush, progress would sit in the buffer when stdout is a pipe.
        std::fflush(stdout);
    });
    for (const assetgen::Failure& f : failures)
        std::fprintf(stderr, "plumtik-assetgen: %s: %s\n", f.name.c_str(), f.reason.c_str());
    return failures.empty() ? 0 : 1;
}
