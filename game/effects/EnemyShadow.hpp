#pragma once
// The drop shadow of an enemy sprite. Enemies turn round by mirroring their scale, which would swing a
// child shadow to the other side; so every frame the shadow is placed to stay down and to the right on
// the screen whichever way the enemy faces.

#include "game/effects/SpriteShadow.hpp"

#include "engine/core/Ref.hpp"

class EnemyShadow : public SpriteShadow {
public:
    void Init() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_shadowTransform;
};
