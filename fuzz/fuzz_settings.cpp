// Fuzzes the reader of the settings store's file: any bytes must load (or be moved aside) without a
// crash, and a loaded store must write a file that loads and writes back the same text.

#include "engine/core/Settings.hpp"
#include "engine/core/TextFile.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder in memory when there is one: every run writes the file, and a damaged one is moved aside.
// It goes when the fuzzer ends.
struct Folder {
    Folder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("zet-fuzz-settings-" + std::to_string(::getpid()));
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

std::string SavedText(const fs::path& file) {
    if (!engine::Settings::Save()) {
        __builtin_trap();
    }
    return engine::TextFile::Read(file).value_or("");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder scratch;
    const fs::path& folder = scratch.path;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings::Load(file);
    const std::string first = SavedText(file);
    engine::Settings::Load(file);
    if (SavedText(file) != first) {
        __builtin_trap();
    }
    return 0;
}
