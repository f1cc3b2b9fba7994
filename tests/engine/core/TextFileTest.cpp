#include "engine/core/TextFile.hpp"

#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A named pipe with no writer, a device that never ends and a folder are refused at once instead of
// blocking or growing; a file is taken whole up to the caller's limit.
TEST(TextFile, ReadTakesOnlyRegularFilesAndOnlyUpToItsLimit) {
    const TestFolder folder;
    std::ofstream(folder / "ten.txt") << "0123456789";
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directory(folder / "folder");
    struct Case {
        std::string name;
        std::size_t limit;
        std::string expected; // the text, or the end of the error line
    };
    const Case cases[] = {
        {"ten.txt", 10, "0123456789"},
        {"ten.txt", 9, "ten.txt is too large (more than 9 bytes)"},
        {"pipe", 10, "pipe is not a regular file"},
        {"zero", 10, "zero is not a regular file"},
        {"folder", 10, "folder is not a regular file"},
    };
    for (const Case& c : cases) {
        const engine::ReadResult<std::string> read = engine::TextFile::Read(folder / c.name, c.limit);
        const std::string got = read ? *read : read.error().Line();
        EXPECT_TRUE(got.ends_with(c.expected)) << c.name << ": " << got;
        EXPECT_TRUE(read || !read.error().missing) << c.name;
    }
    const engine::ReadResult<std::string> missing = engine::TextFile::Read(folder / "none");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().missing);
}

// The names never run out: a thousandth copy goes beside 999 others, and none of them is replaced.
TEST(TextFile, MovingAsideTakesTheNumberAfterTheHighestInUse) {
    const TestFolder folder;
    for (int n = 1; n <= 999; ++n) {
        std::ofstream(folder / ("data.bin.broken-" + std::to_string(n))) << n;
    }
    std::ofstream(folder / "data.bin.broken-x") << "not a copy";
    std::ofstream(folder / "data.bin") << "damaged";
    const std::optional<fs::path> aside = engine::TextFile::MoveAside(folder / "data.bin");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename(), "data.bin.broken-1000");
    EXPECT_EQ(engine::TextFile::Read(*aside).value_or(""), "damaged");
    EXPECT_EQ(engine::TextFile::Read(folder / "data.bin.broken-999").value_or(""), "999");
    EXPECT_FALSE(fs::exists(folder / "data.bin"));
}

// Only the litter of writers that no longer run goes: a live writer may be between its write and
// its rename, and other files' temporaries are theirs to clean.
TEST(TextFile, TemporariesOfWritersThatDiedAreRemoved) {
    const TestFolder folder;
    std::size_t highestPid = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> highestPid;
    ASSERT_GT(highestPid, 0u);
    const std::string dead = std::to_string(highestPid + 1);
    const std::string alive = std::to_string(::getpid());
    for (const std::string& name : {"data.bin.tmp-" + dead + "-1", "data.bin.tmp-" + alive + "-2",
                                    "data.bin.tmp-" + dead, "other.bin.tmp-" + dead + "-1"}) {
        std::ofstream(folder / name) << "part of a save";
    }
    EXPECT_EQ(engine::TextFile::RemoveStaleTemporaries(folder / "data.bin"), 1);
    EXPECT_FALSE(fs::exists(folder / ("data.bin.tmp-" + dead + "-1")));
    EXPECT_TRUE(fs::exists(folder / ("data.bin.tmp-" + alive + "-2")));
    EXPECT_TRUE(fs::exists(folder / ("data.bin.tmp-" + dead)));
    EXPECT_TRUE(fs::exists(folder / ("other.bin.tmp-" + dead + "-1")));
}

} // namespace
