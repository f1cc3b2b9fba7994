/*
 * Works out which part of the screen the masks leave to a graphic and cuts the graphic's quads to
 * it. `ClipOf` walks up the object tree and narrows one rectangle mask by mask; `AppendClipped`
 * takes such a rectangle, copies the source's quads one by one through `ClipQuad` and appends what
 * is left to the target. Nothing is stored between calls, so a moved or disabled mask takes effect
 * the next time `ClipOf` is asked.
 */
#include "engine/ui/RectMask.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

// One quad given by its four corners in order around it, cut to `clip`. The quad must be axis
// aligned: its corners span a box, and texture coordinates follow each axis linearly.
bool ClipQuad(std::array<Vertex, 4>& corners, const Rect& clip) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vertex& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // Touching edges count as outside: a quad that ends exactly at the clip's border would be cut
    // to zero width, so it is dropped here.
    if (maxX <= clip.min.x || minX >= clip.max.x || maxY <= clip.min.y || minY >= clip.max.y) {
        return false;
    }
    // Texture coordinates at the box's edges, taken from the corners that lie on them.
    const auto at = [&corners](auto pick) { return *std::ranges::min_element(corners, {}, pick); };
    // `at` returns a copy of the vertex, and these references keep the copies alive. That matters
    // because the loop below overwrites `corners` while it still needs the uncut texture
    // coordinates.
    const Vertex& left = at([](const Vertex& v) { return v.x; });
    const Vertex& right = at([](const Vertex& v) { return -v.x; });
    const Vertex& bottom = at([](const Vertex& v) { return v.y; });
    const Vertex& top = at([](const Vertex& v) { return -v.y; });
    const float width = maxX - minX;
    const float height = maxY - minY;
    for (Vertex& corner : corners) {
        // A quad with no width keeps its x and u, as the share would divide by zero; the same goes
        // for height below. Example: x from 10 to 50 with u from 0 to 1, cut at 20, gives share
        // 0.25, so the left corners move to x 20 and u 0.25.
        if (width > 0.0f) {
            const float x = std::clamp(corner.x, clip.min.x, clip.max.x);
            const float share = (x - minX) / width;
            corner.u = Lerp(left.u, right.u, share);
            corner.x = x;
        }
        if (height > 0.0f) {
            const float y = std::clamp(corner.y, clip.min.y, clip.max.y);
            const float share = (y - minY) / height;
            corner.v = Lerp(bottom.v, top.v, share);
            corner.y = y;
        }
    }
    return true;
}

} // namespace

std::optional<Rect> RectMask::ClipOf(const Graphic& graphic) {
    std::optional<Rect> clip;
    for (const GameObject* object = &graphic.gameObject(); object != nullptr; object = object->parent()) {
        const RectMask* mask = object->GetComponent<RectMask>();
        const RectTransform* area = object->GetComponent<RectTransform>();
        // The walk starts at the graphic's own object, so a mask there clips it too. A disabled
        // mask, or one without a RectTransform, is passed over and the search goes on above it.
        if (mask != nullptr && mask->enabled() && area != nullptr) {
            const Rect screen = area->screenRect();
            clip = clip ? Intersect(*clip, screen) : screen;
        }
        // Tested after the mask, so one on the canvas object itself still counts; anything above
        // the canvas does not.
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return clip;
}

void RectMask::AppendClipped(const DrawList& source, const Rect& clip, SortKey key, DrawList& target) {
    source.ForEachBatch(Affine2D{}, [&](const DrawBatch& batch) {
        // Vertices are read four to a quad; a remainder of fewer than four is ignored. The corners
        // are copied, which leaves the source list unchanged.
        for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
            std::array<Vertex, 4> corners{batch.vertices[first], batch.vertices[first + 1],
                                          batch.vertices[first + 2], batch.vertices[first + 3]};
            if (ClipQuad(corners, clip)) {
                target.AppendQuad(key, batch.texture, batch.blend, corners);
            }
        }
    });
}

} // namespace engine::ui
