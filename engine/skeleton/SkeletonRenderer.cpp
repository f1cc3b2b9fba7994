/*
 * Keeps a game object's skeleton and passes it to `SkeletonQuads` for drawing and bounds. Before
 * `Initialize` has been given data there is no skeleton: drawing adds nothing and a skin change is
 * an error. The flip flags belong to the renderer and are copied to the skeleton, so they may be
 * set early and survive a rebuild.
 */
#include "engine/skeleton/SkeletonRenderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/skeleton/SkeletonQuads.hpp"

#include <nlohmann/json.hpp>

namespace engine {

void SkeletonRenderer::Initialize(std::shared_ptr<const SkeletonData> data, std::string_view skinName) {
    if (!data) {
        Log::Error("SkeletonRenderer needs skeleton data; it draws nothing", gameObject());
        m_skeleton.reset();
        return;
    }
    m_skeleton.emplace(std::move(data));
    if (!skinName.empty()) {
        m_skeleton->SetSkin(m_skeleton->data().FindPartSkin(skinName));
    }
    // The new skeleton does not know the flags yet. Applying them first means that the hook and
    // the listeners see mirrored, up-to-date bones.
    ApplyFlip();
    OnSkeletonBuilt();
    OnRebuild.Invoke(*this);
}

void SkeletonRenderer::SetSkin(std::shared_ptr<const Skin> skin) {
    if (!m_skeleton) {
        Log::Error("SkeletonRenderer has no skeleton to put a skin on", gameObject());
        return;
    }
    m_skeleton->SetSkin(std::move(skin));
    OnRebuild.Invoke(*this);
}

bool SkeletonRenderer::SetSkin(std::string_view name) {
    if (!m_skeleton) {
        Log::Error("SkeletonRenderer has no skeleton to put a skin on", gameObject());
        return false;
    }
    auto skin = m_skeleton->data().FindPartSkin(name);
    // An unknown name leaves the current skin in place and raises no event.
    if (!skin) {
        return false;
    }
    // The other overload raises `OnRebuild`, so it is not raised again here.
    SetSkin(std::move(skin));
    return true;
}

void SkeletonRenderer::setFlipX(bool flip) {
    m_flipX = flip;
    ApplyFlip();
}

void SkeletonRenderer::setFlipY(bool flip) {
    m_flipY = flip;
    ApplyFlip();
}

void SkeletonRenderer::ApplyFlip() {
    if (m_skeleton) {
        m_skeleton->setFlipX(m_flipX);
        m_skeleton->setFlipY(m_flipY);
        // Flipping changes the bones' world transforms, so they are recomputed at once; otherwise
        // `Draw` and `worldBounds` would use the old ones until the next update.
        m_skeleton->UpdateWorldTransform();
    }
}

Bounds2D SkeletonRenderer::worldBounds() const {
    return m_skeleton ? SkeletonQuads::Bounds(*m_skeleton, transform().localToWorld()) : Bounds2D{};
}

void SkeletonRenderer::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    if (m_skeleton) {
        SkeletonQuads::Append(*m_skeleton, drawList, sortKey(), transform().localToWorld(), m_color);
    }
}

void SkeletonRenderer::Describe(nlohmann::json& out) const {
    Renderer::Describe(out);
    out["valid"] = valid();
    out["skeleton"] = m_skeleton ? m_skeleton->data().name() : "";
    out["skin"] = m_skeleton && m_skeleton->skin() ? m_skeleton->skin()->name() : "";
    out["flipX"] = m_flipX;
    out["flipY"] = m_flipY;
}

} // namespace engine
