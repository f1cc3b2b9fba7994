// Fuzzes the reader of skeleton files: any bytes must give a skeleton (or none) with logged errors,
// never a crash, and what it gives must pose, animate, mix and measure without one either.

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/AnimationStateData.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonJson.hpp"
#include "engine/skeleton/SkeletonQuads.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Images of a few sizes, chosen by name, so packing sees more than one shape; none for names
// under "missing/".
std::optional<engine::Image> Images(std::string_view name) {
    if (name.starts_with("missing/")) {
        return std::nullopt;
    }
    const int side = 1 + static_cast<int>(name.size() % 8);
    return engine::Image(side, side, {255, 255, 255, 255});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto skeletonData = engine::SkeletonJson::Read(text, "fuzz", Images);
    if (!skeletonData) {
        return 0;
    }
    engine::Skeleton skeleton(skeletonData);
    if (!skeletonData->skins().empty()) {
        skeleton.SetSkin(skeletonData->skins().back());
    }
    engine::AnimationState state(std::make_shared<engine::AnimationStateData>(skeletonData));
    const std::size_t animations = std::min<std::size_t>(skeletonData->animations().size(), 4);
    for (std::size_t i = 0; i < animations; ++i) {
        state.SetAnimation(0, skeletonData->animations()[i].name(), i % 2 == 0);
        for (const float step : {0.0f, 0.1f, 0.7f}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    (void)engine::SkeletonQuads::Count(skeleton);
    (void)engine::SkeletonQuads::Bounds(skeleton, engine::Affine2D{});
    return 0;
}
