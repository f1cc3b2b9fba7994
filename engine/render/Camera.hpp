#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/CameraView.hpp"

#include <cstdint>
#include <vector>

namespace engine {

enum class CameraClearFlags : std::uint8_t {
    SolidColor, // fill the frame with the background colour first
    Nothing,    // draw over what earlier cameras drew
};

// An orthographic camera on its object: it looks at the world around its object's position, turned by
// its rotation, showing `orthographicSize` world units from the centre to the top of the screen. The
// render system draws every active camera, lowest depth first. Screen points are in pixels with the
// origin at the bottom-left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    Camera();
    ~Camera() override;

    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    Color backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(Color color) { m_backgroundColor = color; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void setClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    // The size of the screen the camera draws on, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return view().aspect(); }
    CameraView view() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void Describe(nlohmann::json& out) const override;

    // The first active camera tagged "MainCamera"; when none is tagged, the first active camera; else none.
    static Camera* main();
    // Every camera that exists, in creation order.
    static const std::vector<Camera*>& all();

private:
    float m_orthographicSize = 5.0f;
    Color m_backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    float m_depth = 0.0f;
};

} // namespace engine
