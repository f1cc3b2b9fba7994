#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when the read ends, whichever way it ends.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int fd;
};

ReadError Failure(const fs::path& path, std::string what) {
    return ReadError{path.string(), "", std::move(what)};
}

ReadError TooLarge(const fs::path& path, std::size_t limit) {
    return Failure(path, "is too large (more than " + std::to_string(limit) + " bytes)");
}

} // namespace

ReadResult<std::string> TextFile::Read(const fs::path& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0) {
        const int error = errno;
        ReadError failure = Failure(path, std::string("cannot be opened: ") + std::strerror(error));
        failure.missing = error == ENOENT || error == ENOTDIR;
        return failure;
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        return Failure(path, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure(path, "is not a regular file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return TooLarge(path, limit);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t count = ::read(file.fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failure(path, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (count == 0) {
            return text;
        }
        // The file may have grown since it was measured.
        if (text.size() + static_cast<std::size_t>(count) > limit) {
            return TooLarge(path, limit);
        }
        text.append(chunk, static_cast<std::size_t>(count));
    }
}

bool TextFile::WriteAtomically(const fs::path& path, std::string_view text) {
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    // A name of its own per write, so two writers of the same file never share a temporary file.
    static std::atomic<unsigned> writes{0};
    const fs::path temporary =
        path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + temporary.string() + ": " + std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t chunk = ::write(fd, text.data() + written, text.size() - written);
        if (chunk < 0 && errno == EINTR) {
            continue;
        }
        if (chunk <= 0) {
            Log::Error("Cannot write " + temporary.string() + ": " + std::strerror(errno));
            ::close(fd);
            fs::remove(temporary, error);
            return false;
        }
        written += static_cast<std::size_t>(chunk);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace " + path.string() + ": " + std::strerror(errno));
        fs::remove(temporary, error);
        return false;
    }
    // The rename itself lives in the folder: flush it too, so the new file survives a power loss.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

std::optional<fs::path> TextFile::MoveAside(const fs::path& path) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path aside = path.string() + ".broken-" + std::to_string(attempt);
        std::error_code error;
        if (fs::exists(aside, error)) {
            continue;
        }
        fs::rename(path, aside, error);
        if (error) {
            Log::Error("Cannot move " + path.string() + " aside: " + error.message());
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

} // namespace engine
