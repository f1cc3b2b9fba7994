/*
 * Numbers objects from 1 in construction order and creates their liveness anchors.
 */
#include "engine/core/Object.hpp"

namespace engine {

namespace {
std::uint64_t g_lastInstanceId = 0;
}

Object::Object() : m_instanceId(++g_lastInstanceId), m_anchor(std::make_shared<int>(0)) {}

Object::~Object() = default;

} // namespace engine
