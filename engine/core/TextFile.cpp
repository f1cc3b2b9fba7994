#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// What follows a file's name in the names of its temporary copies and of its damaged copies.
constexpr std::string_view TEMPORARY = ".tmp-";
constexpr std::string_view BROKEN = ".broken-";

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

// The number that ends "<prefix><digits>", or none for any other name.
std::optional<std::uint64_t> NumberAfter(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 19 ||
        name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) {
        return std::nullopt;
    }
    return std::stoull(name.substr(prefix.size()));
}

// The entries of the folder that holds `path`, or none when it cannot be listed.
std::vector<fs::path> Siblings(const fs::path& path) {
    std::vector<fs::path> names;
    std::error_code error;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path());
    }
    return names;
}

// Renames without replacing what may already be at `to`: errno EEXIST when something is.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
#endif
    // A file system without the flag: check, then rename, which a racing writer could still beat.
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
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
        path.string() + std::string(TEMPORARY) + std::to_string(::getpid()) + "-" + std::to_string(++writes);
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
    // One past the highest number in use, so the names never run out and an old copy is never
    // replaced; a name another process takes meanwhile is skipped.
    const std::string prefix = path.filename().string() + std::string(BROKEN);
    std::uint64_t next = 1;
    for (const fs::path& sibling : Siblings(path)) {
        if (const auto number = NumberAfter(sibling.filename().string(), prefix); number && *number >= next) {
            next = *number + 1;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt, ++next) {
        const fs::path aside = path.string() + std::string(BROKEN) + std::to_string(next);
        if (RenameWithoutReplacing(path, aside) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    Log::Error("Cannot move " + path.string() + " aside: " + std::strerror(errno));
    return std::nullopt;
}

int TextFile::RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + std::string(TEMPORARY);
    int removed = 0;
    for (const fs::path& sibling : Siblings(path)) {
        const std::string name = sibling.filename().string();
        const std::size_t dash = name.find('-', prefix.size());
        if (!name.starts_with(prefix) || dash == std::string::npos || !NumberAfter(name.substr(dash), "-")) {
            continue;
        }
        const auto writer = NumberAfter(name.substr(0, dash), prefix);
        // A writer that still runs may be in the middle of its write; only the dead leave litter.
        if (writer && *writer <= static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()) &&
            ::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH) {
            std::error_code error;
            removed += fs::remove(sibling, error) ? 1 : 0;
        }
    }
    return removed;
}

} // namespace engine
