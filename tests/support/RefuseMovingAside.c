// Preloaded (LD_PRELOAD) into a process under test to make moving a damaged file aside fail while
// every other rename works, saves included: a rename or link to a name holding ".broken-" fails
// with EPERM, as on a file system that refuses it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int MovesAside(const char* to) {
    if (to == NULL || strstr(to, ".broken-") == NULL) {
        return 0;
    }
    errno = EPERM;
    return 1;
}

int rename(const char* from, const char* to) {
    int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return MovesAside(to) ? -1 : next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    int (*next)(int, const char*, int, const char*) =
        (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    return MovesAside(to) ? -1 : next(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    int (*next)(int, const char*, int, const char*, unsigned int) =
        (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    return MovesAside(to) ? -1 : next(fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) {
    int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
    return MovesAside(to) ? -1 : next(from, to);
}
