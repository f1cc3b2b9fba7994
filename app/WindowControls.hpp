#pragma once
// The desktop window's own keys: F11 switches between a window and fullscreen.

#include "engine/core/EngineSystem.hpp"

namespace engine {
class RenderDevice;
}

class WindowControls final : public engine::EngineSystem {
public:
    explicit WindowControls(engine::RenderDevice& device) : m_device(device) {}
    void AfterUpdate() override;

private:
    engine::RenderDevice& m_device;
};
