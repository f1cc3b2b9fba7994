#include "engine/core/TextFile.hpp"

#include "tests/support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A named pipe with no writer, a device that never ends and a folder are refused at once instead of
// blocking or growing; a file is taken whole up to the caller's limit.
TEST(TextFile, ReadTakesOnlyRegularFilesAndOnlyUpToItsLimit) {
    const TestDataFolder folder;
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

} // namespace
