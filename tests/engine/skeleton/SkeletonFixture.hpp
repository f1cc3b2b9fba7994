#pragma once
// A small skeleton for the tests: an arm on a hip, a head and body whose looks come from part skins,
// eyes that an animation closes, and a "Step" event.

#include "engine/skeleton/SkeletonJson.hpp"

#include <optional>
#include <string_view>

namespace engine::test {

// bones: root -> hip (0, 1) -> arm (1, 0, turned 90 degrees) -> hand (0.5, 0)
// slots, back to front: body, head, arm, eyes
inline constexpr std::string_view TEST_SKELETON = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "arm", "parent": "hip", "x": 1, "rotation": 90, "length": 0.5},
    {"name": "hand", "parent": "arm", "x": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body"},
    {"name": "head", "bone": "hip", "attachment": "head"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "eyes", "bone": "hip", "attachment": "eyes_open", "color": "#ff000080"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "arm": {"arm": {"image": "test/arm", "x": 0.25, "width": 0.5, "height": 0.1}},
      "eyes": {"eyes_open": {"image": "test/eyes_open", "y": 0.5, "width": 0.2, "height": 0.1},
               "eyes_closed": {"image": "test/eyes_closed", "y": 0.5, "width": 0.2, "height": 0.02}}}},
    {"name": "head_round", "attachments": {"head": {"head": {"image": "test/head_round", "y": 0.6}}}},
    {"name": "head_square", "attachments": {"head": {"head": {"image": "test/head_square", "y": 0.6}}}},
    {"name": "body_red", "attachments": {"body": {"body": {"image": "test/body_red", "width": 0.8, "height": 0.6}}}},
    {"name": "body_hooded", "attachments": {
      "body": {"body": {"image": "test/body_hooded", "width": 0.8, "height": 0.6}},
      "head": {"head": {"image": "test/hood", "y": 0.6}}}}
  ],
  "events": {"Step": {"int": 1, "string": "left"}},
  "animations": {
    "Wave": {
      "duration": 1,
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "hip": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 0, "y": 1}]}
      },
      "slots": {"eyes": {"attachment": [{"time": 0.5, "name": "eyes_closed"}]}},
      "events": [{"time": 0.25, "name": "Step"}, {"time": 0.75, "name": "Step", "string": "right"}]
    },
    "Stand": {
      "bones": {"hip": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 0.5}]}}
    },
    "Ease": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "easeIn"}, {"time": 1, "angle": 100}]}}
    }
  },
  "mix": {"default": 0.2, "pairs": [{"from": "Wave", "to": "Stand", "duration": 0.1}]}
})";

// Every image is a 4x4 white square, except names under "missing/".
inline std::optional<Image> TestImages(std::string_view name) {
    if (name.starts_with("missing/")) {
        return std::nullopt;
    }
    return Image(4, 4, {255, 255, 255, 255});
}

inline std::shared_ptr<SkeletonData> LoadTestSkeleton(std::string_view json = TEST_SKELETON) {
    return SkeletonJson::Read(json, "test", TestImages);
}

} // namespace engine::test
