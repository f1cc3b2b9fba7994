/*
 * Turns a folder of recipe texts into named recipes and renders their clips on demand.
 * LoadDirectory passes each readable file to AddRecipe, which stores the recipe with no clip; Get
 * fills that clip in on the first request and hands out the same one afterwards.
 */
#include "engine/audio/ClipLibrary.hpp"

#include "engine/audio/RecipeReader.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"

#include <algorithm>

namespace engine {

ClipLibrary::LoadResult ClipLibrary::LoadDirectory(const std::filesystem::path& directory) {
    LoadResult result;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // When the folder cannot be opened the iterator starts at its end, so the loop above runs zero
    // times and the error is seen here.
    if (error) {
        Log::Error("Audio: no sound recipes folder at '" + directory.string() + "'");
        return result;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const ReadResult<std::string> text = TextFile::Read(file, MAX_RECIPE_BYTES);
        if (text && AddRecipe(file.stem().string(), *text)) {
            ++result.loaded;
        } else {
            if (!text) {
                Log::Error("Audio: the sound recipe " + text.error().Line());
            }
            ++result.failed;
        }
    }
    return result;
}

bool ClipLibrary::AddRecipe(std::string name, std::string_view text) {
    const RecipeReader reader(name, text);
    for (const std::string& error : reader.errors()) {
        Log::Error("Audio: sound recipe " + error);
    }
    // Errors alone do not reject a recipe: a bad value is logged, its default is used and the
    // recipe is still stored.
    if (!reader.recipe()) {
        return false;
    }
    // Replacing a recipe also drops its rendered clip, so the next Get renders the new one;
    // holders of the old clip keep it alive.
    m_entries.insert_or_assign(std::move(name), Entry{*reader.recipe(), nullptr});
    return true;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_entries) {
        names.push_back(name);
    }
    return names;
}

// The pointer survives adding other recipes, but replacing this one changes what it points to.
const SynthRecipe* ClipLibrary::Recipe(std::string_view name) const {
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second.recipe;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        Log::Error("Audio: there is no sound named '" + std::string(name) + "'");
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.clip == nullptr) {
        entry.clip = Synthesizer::Render(entry.recipe);
        if (entry.clip->Peak() == 0.0f) {
            Log::Warning("Audio: the sound '" + std::string(name) + "' came out silent");
        }
    }
    return entry.clip;
}

} // namespace engine
