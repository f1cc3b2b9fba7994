#pragma once
// NetworkStartPosition: marks its object's transform as a place where new player objects start.

#include "engine/core/Component.hpp"

namespace engine {

class NetworkStartPosition final : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace engine
