#pragma once
// The pointer to the level's exit, shown when help was bought. It runs along the border of its own
// rectangle (normally an inset of the screen) to the point nearest the exit and points at it; when the
// exit is on screen inside the rectangle, it sits on the exit pointing down at it.
//
// The exit is the object tagged "Finish", found when the marker starts (and looked for again while there
// is none, as a joined device's exit arrives from the host); a level without one has nothing to point
// at, and the marker then hides its pointer. The exit's place is taken to the screen through
// the main camera, so all the geometry here is in screen pixels (the canvas's world space).

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

#include <string_view>
#include <vector>

namespace engine::ui {
class RectTransform;
}

class ExitMarker final : public engine::Component {
public:
    static constexpr std::string_view EXIT_TAG = "Finish";

    // Setting: the pointer, a child of the marker's rectangle.
    engine::Ref<engine::ui::RectTransform> m_marker;

    // The point of the polyline `path` nearest to `target`: for each segment in order, the segment's
    // point nearest the target; a later segment wins only when strictly nearer. The first point for a
    // path of one point; the target itself for an empty path.
    static engine::Vector3 NearestPathPoint(const std::vector<engine::Vector3>& path, engine::Vector3 target);

    const std::vector<engine::Vector3>& path() const { return m_path; }
    bool hasExit() const { return static_cast<bool>(m_exit); }

    void Start() override;
    void Update() override;

private:
    void FindExit();
    void Point(engine::Vector3 exitOnScreen);

    engine::Ref<engine::Transform> m_exit;
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    std::vector<engine::Vector3> m_path;
};
