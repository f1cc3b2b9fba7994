#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Renderer.hpp"

#include <memory>

namespace engine {

class MeshFilter;
class Mesh;
class Texture;

// Draws the mesh of the mesh filter on its object through the object's transform, with an optional
// texture and a tint that multiplies the vertex colours. Without a filter or mesh it draws nothing.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;

private:
    const Mesh* FindMesh() const;

    std::shared_ptr<Texture> m_texture;
    Color m_color = Color::white();
    // Found on first use, and again if that filter goes away.
    mutable Ref<MeshFilter> m_filter;
};

} // namespace engine
