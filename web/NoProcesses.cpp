// A page cannot start programs: the C library declares posix_spawn but has none.
// The page's own services stand in for the desktop's that do (PageServices.cpp);
// anything else that tries is told the system has no such thing. Weak: where the
// toolchain's own stubs come in with another symbol they bring theirs, which say the same.
#include <spawn.h>

#include <cerrno>

extern "C" {

__attribute__((weak)) int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*,
                                      const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}

__attribute__((weak)) int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                                       const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
}
