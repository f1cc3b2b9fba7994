#pragma once

#include "engine/render/Image.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader;
class RegionAttachment;
class Texture;

// Loads the image of a region attachment by its name; none when it cannot.
using RegionImageSource = std::function<std::optional<Image>(std::string_view imageName)>;

// Packs the images of a skeleton's region attachments into one texture, so every part of a character
// is drawn from one texture in one batch. Each image is loaded once however many attachments share it;
// the sheet is the smallest square power of two (up to 4096 pixels) that holds them all.
class SkeletonAtlas {
public:
    // Baked art by its path below the baked art folder without ".png" ("player/head_kid").
    static std::optional<Image> BakedImages(std::string_view imageName);

    // Gives every attachment its region in the returned texture. An image that cannot be loaded, or
    // that does not fit the largest sheet, is reported through `report` and its attachments keep no
    // region. None when no image loaded at all.
    static std::shared_ptr<Texture> Pack(const std::vector<std::shared_ptr<RegionAttachment>>& attachments,
                                         const RegionImageSource& images, const JsonReader& report);
};

} // namespace engine
