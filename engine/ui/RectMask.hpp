#pragma once
// Clips everything drawn below its object to its object's rectangle, the viewport of a scrolling list.
// Nested masks clip to the overlap of their rectangles. Clipping cuts the axis-aligned quads that UI
// graphics are made of (images, glyphs), texture coordinates included, so a row half out of the view
// shows its visible half; a graphic entirely outside is not drawn, and its pointers are not caught
// outside the mask either.

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

#include <optional>

namespace engine {
class DrawList;
struct SortKey;
} // namespace engine

namespace engine::ui {

class Graphic;

class RectMask final : public Component {
public:
    // The screen rectangle (pixels from the bottom-left corner) that the masks above `graphic` leave
    // it, or none when no mask is above it.
    static std::optional<Rect> ClipOf(const Graphic& graphic);
    // Appends the quads of `source` to `target` under `key`, cut to `clip` (screen pixels); the
    // source's positions are screen pixels too.
    static void AppendClipped(const DrawList& source, const Rect& clip, SortKey key, DrawList& target);
};

} // namespace engine::ui
