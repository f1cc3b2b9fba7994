// Preloaded (LD_PRELOAD) into a process under test to play a full disk for map files: every write to
// a temporary file of a map (a name holding ".map.tmp-") fails with ENOSPC, as on a disk with no
// room left; every other file is written as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <unistd.h>

enum { MAX_FDS = 1024 };

// The descriptors open on a map's temporary file.
static unsigned char g_full[MAX_FDS];

static void Note(int fd, const char* path) {
    if (fd >= 0 && fd < MAX_FDS) {
        g_full[fd] = path != NULL && strstr(path, ".map.tmp-") != NULL;
    }
}

static int IsFull(int fd) {
    return fd >= 0 && fd < MAX_FDS && g_full[fd];
}

static mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    int (*next)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    const int fd = next(path, flags, mode);
    Note(fd, path);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    int (*next)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
    const int fd = next(path, flags, mode);
    Note(fd, path);
    return fd;
}

ssize_t write(int fd, const void* data, size_t size) {
    if (IsFull(fd)) {
        errno = ENOSPC;
        return -1;
    }
    ssize_t (*next)(int, const void*, size_t) = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    return next(fd, data, size);
}

int close(int fd) {
    Note(fd, NULL);
    int (*next)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
    return next(fd);
}
