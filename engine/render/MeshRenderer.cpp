/*
 * Draws the mesh held by a filter on the same object, finding it through a cached reference that
 * bounds and drawing share.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/render/MeshFilter.hpp"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
    if (!m_filter) {
        m_filter = GetComponent<MeshFilter>();
    }
    // sharedMesh() is read rather than mesh(), which would create an empty mesh just by looking.
    return m_filter ? m_filter->sharedMesh().get() : nullptr;
}

Bounds2D MeshRenderer::worldBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh != nullptr ? mesh->bounds().Transformed(transform().localToWorld()) : Bounds2D{};
}

void MeshRenderer::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    if (const Mesh* mesh = FindMesh()) {
        mesh->AppendTo(drawList, sortKey(), m_texture.get(), transform().localToWorld(), m_color);
    }
}

} // namespace engine
