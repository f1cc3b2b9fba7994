#pragma once
// Swaps an enemy's body picture for its airborne pose while none of its ground sensor's rays reaches
// the ground (a frog in mid-leap stretches out), and back when it lands. Runs on every peer from the
// peer's own sensor, so a client's copy shows the pose its body shows.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <memory>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class HorizontalChecker;

class AirborneSprite final : public engine::Component {
public:
    // Settings: the picture that changes and the pose shown in the air.
    engine::Ref<engine::SpriteRenderer> m_body;
    std::shared_ptr<const engine::Sprite> m_airborne;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<HorizontalChecker> m_ground;
    std::shared_ptr<const engine::Sprite> m_standing;
};
