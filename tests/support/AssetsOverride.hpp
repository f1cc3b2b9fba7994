#pragma once
// Points the engine's assets folder at a folder of the test's own for the life of the object, so a
// test can use language files of its making; the game's assets folder is restored afterwards.

#include "engine/core/Resources.hpp"
#include "engine/core/TextFile.hpp"

#include <filesystem>
#include <string_view>

class AssetsOverride {
public:
    explicit AssetsOverride(std::filesystem::path folder)
        : m_folder(std::move(folder)), m_previous(engine::Resources::AssetsDirectory()) {
        std::filesystem::create_directories(m_folder);
        engine::Resources::SetAssetsDirectory(m_folder);
    }
    ~AssetsOverride() { engine::Resources::SetAssetsDirectory(m_previous); }
    AssetsOverride(const AssetsOverride&) = delete;
    AssetsOverride& operator=(const AssetsOverride&) = delete;

    void Write(std::string_view name, std::string_view text) const {
        engine::TextFile::WriteAtomically(m_folder / name, text);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};
