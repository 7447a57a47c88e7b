#pragma once
// One asset from its inventory entry to the bytes of its file, and the whole
// set (or part of it) into a folder on several threads.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Inventory.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {

// A picture as drawn, before it is stored.
CanvasPtr draw(const Asset& picture);
std::string generate(const Asset& asset);

struct Progress {
    size_t done, total;
    double seconds;
};
struct Failure {
    std::string name, reason;
};
// Writes each asset's file into `outDir`. `progress` hears about every tenth
// of the work; the result lists what could not be made.
std::vector<Failure> generateInto(const std::string& outDir, std::vector<const Asset*> assets,
                                  unsigned jobs,
                                  const std::function<void(const Progress&)>& progress);

}  // namespace assetgen
