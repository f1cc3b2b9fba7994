#pragma once
// Draws a skeleton on its game object.
//
// The renderer owns the `Skeleton` made from shared skeleton data, draws its slots' attachments as
// textured quads in draw order (one batch on the skeleton's atlas), and can mirror it with flipX/flipY
// (about the object's origin; bones mirror too, so followers stay on them). It is `valid` once it holds a
// skeleton. Whoever caches bones or slots listens to `OnRebuild`, raised whenever the skeleton is built
// again or its skin changes.

#include "engine/core/Color.hpp"
#include "engine/core/Event.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class SkeletonRenderer : public Renderer {
public:
    // Builds the skeleton in its setup pose with the named skin (found as `SkeletonData::FindPartSkin`
    // does; empty: the default skin only). No data is a logged error and leaves the renderer invalid.
    void Initialize(std::shared_ptr<const SkeletonData> data, std::string_view skinName = {});

    bool valid() const { return m_skeleton.has_value(); }
    Skeleton* skeleton() { return m_skeleton ? &*m_skeleton : nullptr; }
    const Skeleton* skeleton() const { return m_skeleton ? &*m_skeleton : nullptr; }

    // Changes the skeleton's skin (slots back to their setup attachments) and raises `OnRebuild`.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // By name, with the part fallback of `SkeletonData::FindPartSkin`; false when nothing was found.
    bool SetSkin(std::string_view name);

    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip);
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip);
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    // A skeleton-space point (a bone's world position) in world space.
    Vector2 SkeletonToWorld(Vector2 point) const { return transform().TransformPoint(point); }

    Event<SkeletonRenderer&> OnRebuild;

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;
    void Describe(nlohmann::json& out) const override;

protected:
    // Called after the skeleton has been built, before `OnRebuild` is raised.
    virtual void OnSkeletonBuilt() {}

private:
    void ApplyFlip();

    std::optional<Skeleton> m_skeleton;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
