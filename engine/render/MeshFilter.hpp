#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace engine {

// Holds the mesh that a mesh renderer on the same object draws. Several filters may share one mesh.
class MeshFilter : public Component {
public:
    // The filter's mesh, made empty on first use when it has none.
    Mesh& mesh();
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace engine
