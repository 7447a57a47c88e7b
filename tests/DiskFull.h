#pragma once
// A full disk for the tests of failed writes.
#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process grows past a few bytes: a full disk, for
// root too (who writes into any read-only folder).
struct DiskFull {
#ifdef __EMSCRIPTEN__
    static constexpr bool available = false;  // node's files know no such limit
#else
    static constexpr bool available = true;
#endif
    rlimit before{};
    void (*signalBefore)(int) = nullptr;
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &before);
        signalBefore = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        rlimit full = before;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, signalBefore);
    }
};
