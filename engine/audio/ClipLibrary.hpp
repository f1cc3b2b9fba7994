#pragma once
// The game's sounds by name: every recipe in a folder ("coin.json" gives the clip "coin"), read at
// load and synthesised the first time its clip is asked for, then shared by everyone who plays it.
// A recipe that cannot be read is logged and left out; asking for a name that is not there is a
// logged error and gives no clip, which sources treat as silence.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SynthRecipe.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipLibrary {
public:
    struct LoadResult {
        int loaded = 0;
        int failed = 0; // files that were unreadable or not a JSON object
    };

    // The largest recipe file read; recipes are a few kilobytes.
    static constexpr std::size_t MAX_RECIPE_BYTES = 1u << 20;

    // Reads every "*.json" file of `directory`; a missing folder is logged and loads nothing.
    LoadResult LoadDirectory(const std::filesystem::path& directory);
    // Adds (or replaces) the recipe `name` from JSON text; false when the text is not a recipe.
    bool AddRecipe(std::string name, std::string_view text);

    bool Has(std::string_view name) const { return m_entries.find(name) != m_entries.end(); }
    // The names of all recipes, sorted.
    std::vector<std::string> Names() const;
    const SynthRecipe* Recipe(std::string_view name) const;
    // The clip of recipe `name`, synthesised on first use; nullptr, with an error logged, if unknown.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

private:
    struct Entry {
        SynthRecipe recipe;
        std::shared_ptr<const AudioClip> clip;
    };

    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace engine
