/*
 * Packs the images named by a set of attachments into one square sheet and tells each attachment
 * where its image landed. Images are first gathered by name, then placed on ever larger sheets
 * until all fit or the size limit is reached, and finally copied across. An empty rectangle is the
 * mark of an image that found no place, and both the copying and the region steps skip it.
 */
#include "engine/skeleton/SkeletonAtlas.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/render/AtlasPacker.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/skeleton/RegionAttachment.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int SMALLEST_SHEET = 256;
constexpr int LARGEST_SHEET = 4096;
// Clear pixels around each image, so filtering never blends in a neighbour.
constexpr int PADDING = 2;

struct PackedImage {
    Image pixels;
    PixelRect rect;
};

// Places the images on a sheet of `size`; false when one did not fit (its rectangle stays empty).
bool PlaceAll(const std::vector<PackedImage*>& tallestFirst, int size) {
    // Each attempt starts with a fresh packer and overwrites every rectangle, so nothing from a
    // smaller sheet survives. It goes on after a failure, so the largest sheet still takes
    // whatever fits.
    AtlasPacker packer(size, size, PADDING);
    bool allPlaced = true;
    for (PackedImage* image : tallestFirst) {
        const auto rect = packer.Place(image->pixels.width(), image->pixels.height());
        image->rect = rect.value_or(PixelRect{});
        allPlaced = allPlaced && rect.has_value();
    }
    return allPlaced;
}

} // namespace

std::optional<Image> SkeletonAtlas::BakedImages(std::string_view imageName) {
    const auto sprite = Sprite::Load(imageName);
    if (!sprite) {
        return std::nullopt;
    }
    return sprite->texture()->pixels();
}

std::shared_ptr<Texture>
SkeletonAtlas::Pack(const std::vector<std::shared_ptr<RegionAttachment>>& attachments,
                    const RegionImageSource& images, const JsonReader& report) {
    std::map<std::string, PackedImage, std::less<>> loaded;
    for (const auto& attachment : attachments) {
        const std::string& name = attachment->imageName();
        if (loaded.contains(name)) {
            continue;
        }
        auto pixels = images(name);
        // A failed image is not stored, so another attachment naming it tries again and reports
        // its own error.
        if (!pixels || pixels->empty()) {
            report.Error("attachment '" + attachment->name() + "': image '" + name + "' could not be loaded");
            continue;
        }
        loaded.emplace(name, PackedImage{std::move(*pixels), {}});
    }
    if (loaded.empty()) {
        return nullptr;
    }

    std::vector<PackedImage*> tallestFirst;
    for (auto& [name, image] : loaded) {
        // Map nodes do not move and nothing is added after this point, so these pointers stay
        // valid.
        tallestFirst.push_back(&image);
    }
    // The map yields names in order and the sort is stable, so images of equal height stay in name
    // order.
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [](const PackedImage* image) { return image->pixels.height(); });
    int size = SMALLEST_SHEET;
    // Placement runs before the size test, so 4096 is itself tried, and the loop then ends even if
    // something did not fit.
    while (!PlaceAll(tallestFirst, size) && size < LARGEST_SHEET) {
        size *= 2;
    }

    Image sheet(size, size);
    for (const auto& [name, image] : loaded) {
        if (image.rect.empty()) {
            report.Error("image '" + name + "' does not fit a " + std::to_string(LARGEST_SHEET) +
                         " pixel atlas");
            continue;
        }
        sheet.Blit(image.pixels, image.rect.x, image.rect.y);
    }
    const float extent = static_cast<float>(size);
    for (const auto& attachment : attachments) {
        const auto found = loaded.find(attachment->imageName());
        if (found == loaded.end() || found->second.rect.empty()) {
            continue;
        }
        const PixelRect& rect = found->second.rect;
        // Pixels become fractions of the sheet: an image at x = 64, 128 wide, on a 512 sheet spans
        // u from 0.125 to 0.375.
        attachment->SetRegion(static_cast<float>(rect.x) / extent, static_cast<float>(rect.y) / extent,
                              static_cast<float>(rect.x + rect.width) / extent,
                              static_cast<float>(rect.y + rect.height) / extent);
    }
    return Texture::Create(std::move(sheet));
}

} // namespace engine
