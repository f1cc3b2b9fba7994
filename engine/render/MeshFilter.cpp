/*
 * Creates the filter's mesh lazily, so callers get one to fill.
 */
#include "engine/render/MeshFilter.hpp"

namespace engine {

Mesh& MeshFilter::mesh() {
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
    }
    return *m_mesh;
}

} // namespace engine
