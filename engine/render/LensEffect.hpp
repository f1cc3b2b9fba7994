#pragma once

#include "engine/render/Image.hpp"
#include "engine/render/PixelRect.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// The look of a cheap camera lens laid over a finished frame: chromatic aberration (the red and blue
// channels pulled apart, more and more towards the edges) and a vignette (the frame darkening towards
// its corners). Both are measured on an ellipse that fits the frame, so they follow its shape at any
// aspect ratio. The work is done on the CPU in one pass of integer arithmetic, with the channel shift
// and the darkening looked up per column, row and distance band; callers skip the centred rectangle
// that both leave unchanged.
class LensEffect {
public:
    struct Settings {
        // How far the red and blue channels are pulled apart at the corners, in pixels of a 720-line
        // frame (scaled with the frame's height); the shift grows with the cube of the distance from
        // the centre and is rounded to whole pixels.
        float aberration = 0.0f;
        // How much the corners darken, from 0 (not at all) to 1 (to black).
        float vignetteIntensity = 0.0f;
        // The outer part of the way from the centre to the corners over which the darkening fades in,
        // from 0 (a hard edge at the corners) to 1 (all the way from the centre).
        float vignetteSmoothness = 0.5f;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    // The centred rectangle of a `width` x `height` frame that these settings leave as it is.
    static PixelRect UntouchedArea(const Settings& settings, int width, int height);
    // Writes `area` of `source` seen through the lens into `target`, which has the size of the area
    // (its top-left pixel is the area's).
    void Apply(const Settings& settings, const Image& source, const PixelRect& area, Image& target);

private:
    void Prepare(const Settings& settings, int width, int height);

    Settings m_prepared;
    int m_width = 0;
    int m_height = 0;
    // The distance from the centre along each column and row, as a fraction of the half width or half
    // height (16 fraction bits), and its square.
    std::vector<std::int32_t> m_columnOffset;
    std::vector<std::int32_t> m_columnSquare;
    std::vector<std::int32_t> m_rowOffset;
    std::vector<std::int32_t> m_rowSquare;
    // The brightness left by the vignette (256: all of it) for bands of the squared distance.
    std::vector<std::uint16_t> m_shade;
    // The channel shift per unit of distance cubed, in 1/256 pixel.
    std::int64_t m_shiftScale = 0;
};

} // namespace engine
