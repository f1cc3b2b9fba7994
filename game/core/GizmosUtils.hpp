#pragma once
// Debug drawings of the level generator's chunks, connections and patterns. They are editor aids:
// the running game has no debug-drawing layer, so these draw nothing there.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <string_view>

class GizmosUtils {
public:
    // A filled box in `color` at `alpha`, then its outline at `outlineAlpha`.
    static void DrawCubeWithOutline(engine::Vector3 /*center*/, engine::Vector3 /*size*/,
                                    engine::Color /*color*/, float /*alpha*/, float /*outlineAlpha*/) {}
    static void DrawText(engine::Vector3 /*position*/, std::string_view /*text*/, engine::Color /*color*/) {}
    // An arc of `angle` degrees about `center`, starting towards `from`.
    static void DrawWireArc(engine::Vector3 /*center*/, engine::Vector2 /*from*/, float /*angle*/,
                            float /*radius*/, engine::Color /*color*/) {}
    static void DrawSolidArc(engine::Vector3 /*center*/, engine::Vector2 /*from*/, float /*angle*/,
                             float /*radius*/, engine::Color /*color*/) {}
};
