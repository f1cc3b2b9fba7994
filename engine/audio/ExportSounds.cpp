/*
 * Loads the recipes into a library of its own, then renders and writes them one by one, carrying
 * on after a failed write so that one sound does not hold back the rest.
 */
#include "engine/audio/ExportSounds.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/WavWriter.hpp"
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

bool ExportSounds(const std::filesystem::path& recipeDirectory,
                  const std::filesystem::path& outputDirectory) {
    ClipLibrary library;
    const ClipLibrary::LoadResult loaded = library.LoadDirectory(recipeDirectory);
    if (loaded.loaded == 0) {
        Log::Error("Audio: no sounds to export from '" + recipeDirectory.string() + "'");
        return false;
    }
    // Starts false when a recipe failed to load, so the result reports that even if all the
    // remaining sounds are written.
    bool allWritten = loaded.failed == 0;
    for (const std::string& name : library.Names()) {
        // The name comes from the library itself, so Get finds it and the clip can be dereferenced
        // below.
        const auto clip = library.Get(name);
        const std::filesystem::path path = outputDirectory / (name + ".wav");
        if (!WavWriter::Write(*clip, path)) {
            allWritten = false;
            continue;
        }
        char figures[128];
        std::snprintf(figures, sizeof figures, " (%.2f s, %s, peak %.3f, RMS %.3f)", clip->length(),
                      clip->channels() == 2 ? "stereo" : "mono", clip->Peak(), clip->Rms());
        Log::Info("Audio: wrote " + path.string() + figures);
    }
    return allWritten;
}

} // namespace engine
