/*
 * Registers the object's transform with NetworkManager on Awake and withdraws it on destruction.
 */
#include "engine/net/NetworkStartPosition.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/net/NetworkManager.hpp"

namespace engine {

void NetworkStartPosition::Awake() {
    NetworkManager::RegisterStartPosition(transform());
}

void NetworkStartPosition::OnDestroy() {
    // Pairs with Awake: must name the same transform registered there.
    NetworkManager::UnregisterStartPosition(transform());
}

} // namespace engine
