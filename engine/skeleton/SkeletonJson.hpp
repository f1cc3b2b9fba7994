#pragma once
// Reads skeleton data from our JSON skeleton format.
//
//   {
//     "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": 0.3, "rotation": 0,
//                "scaleX": 1, "scaleY": 1, "length": 0.1}, ...],          parents before children
//     "slots": [{"name": "body", "bone": "hip", "attachment": "body", "color": "#ffffff"}, ...],
//                                                                        back to front
//     "skins": [{"name": "default", "attachments": {"<slot>": {"<attachment>": {"image": "player/body",
//                "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 0.4, "height": 0.3,
//                "color": "#ffffff"}}}}, ...],                        "image" defaults to the name
//     "events": {"Step": {"int": 0, "float": 0, "string": ""}},
//     "animations": {"Run": {"duration": 0.5,
//                    "bones": {"<bone>": {"rotate": [{"time": 0, "angle": 10, "curve": "easeOut"}],
//                                         "translate": [{"time": 0, "x": 0, "y": 0.02}],
//                                         "scale": [{"time": 0, "x": 1, "y": 0.9, "curve": "stepped"}]}},
//                    "slots": {"<slot>": {"attachment": [{"time": 0.1, "name": "eyes_closed"}]}},
//                    "events": [{"time": 0.12, "name": "Step", "int": 1}]}},
//     "mix": {"default": 0.1, "pairs": [{"from": "Run", "to": "StopRun", "duration": 0.05}]}
//   }
//
// Lengths and positions are in skeleton units (world units at scale 1), angles in degrees
// counter-clockwise, times in seconds. Animation values are relative to the setup pose. A curve is
// "linear" (the default), "stepped", "easeIn", "easeOut", "easeInOut" or the Bezier handles
// [cx1, cy1, cx2, cy2]. An animation lasts until its last key unless "duration" says otherwise.
//
// Faults in a file are logged as errors naming what is wrong or missing (a bone's missing parent, a
// slot's missing bone, a missing attachment, an animation naming a missing bone, slot, attachment or
// event); the faulty element is left out and everything else is kept, so the rest still draws.

#include "engine/skeleton/SkeletonAtlas.hpp"
#include "engine/skeleton/SkeletonData.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonJson {
public:
    // Text that is not a JSON object is a logged error and gives none.
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string name,
                                              const RegionImageSource& images = SkeletonAtlas::BakedImages);
};

} // namespace engine
