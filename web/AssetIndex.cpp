// Writes the asset set's index (platform/AssetIndex.h) for the page's first
// package, run by node at build time: the same header reader as the game's.
// Usage: asset_index ASSETS OUT
#include "platform/AssetIndex.h"

#include <iostream>
#include <string>

#include "platform/Storage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: asset_index ASSETS OUT\n";
        return 2;
    }
    std::string text, error;
    if (!pt::indexAssets(argv[1], text, &error) || !pt::writeFileAtomic(argv[2], text)) {
        std::cerr << "asset_index: "
                  << (error.empty() ? std::string("cannot write ") + argv[2] : error) << "\n";
        return 1;
    }
    return 0;
}
