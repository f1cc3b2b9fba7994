/*
 * Tracks the living renderers in one list that the constructor and destructor maintain.
 */
#include "engine/render/Renderer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Instances() {
    // Created on first use, so the list exists however early the first renderer is made.
    static std::vector<Renderer*> instances;
    return instances;
}
} // namespace

Renderer::Renderer() {
    Instances().push_back(this);
}

Renderer::~Renderer() {
    // Later entries move down, so no renderer may be destroyed while a loop walks all().
    std::erase(Instances(), this);
}

const std::vector<Renderer*>& Renderer::all() {
    return Instances();
}

SortKey Renderer::sortKey() const {
    return {SortingLayers::IndexOf(m_sortingLayerName), m_sortingOrder, transform().position().z};
}

void Renderer::Describe(nlohmann::json& out) const {
    out["sortingLayer"] = m_sortingLayerName;
    out["sortingOrder"] = m_sortingOrder;
}

} // namespace engine
