#pragma once
// A fresh folder under /tmp for one test, removed with everything in it.
#include <unistd.h>

#include <filesystem>
#include <string>

struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/plumtik-test-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};
