// A page cannot start programs: the C library declares posix_spawn but has none.
// The page's own services stand in for the desktop's that do (PageServices.cpp);
// anything else that tries is told the system has no such thing.
#include <spawn.h>

#include <cerrno>

extern "C" {

int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                char* const[], char* const[]) {
    return ENOSYS;
}

int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                 char* const[], char* const[]) {
    return ENOSYS;
}
}
