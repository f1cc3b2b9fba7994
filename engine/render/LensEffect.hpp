#pragma once

#include "engine/render/FramePixels.hpp"
#include "engine/render/PixelRect.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// The look of a cheap camera lens laid over a finished frame: chromatic aberration (the red and blue
// channels pulled apart, more and more towards the edges) and a vignette (the frame darkening towards
// its corners). Both are measured on an ellipse that fits the frame, so they follow its shape at any
// aspect ratio. Only the border around the centred rectangle that both leave unchanged is touched, in
// place, in one pass of integer arithmetic; the channel shift and the darkening are looked up per
// column, row and distance band from tables made once per frame size and settings.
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
    // The border that `Apply` changes, as the strips above and below the untouched area (full width) and
    // to its left and right; some may be empty.
    static std::array<PixelRect, 4> ChangedAreas(const Settings& settings, int width, int height);
    // Shows `frame` through the lens, changing its border in place.
    void Apply(const Settings& settings, const FramePixels& frame);

private:
    // Whole pixels by which red moves (blue the other way) at one pixel.
    struct Shift {
        int x = 0;
        int y = 0;
    };

    enum class RunKind : std::uint8_t {
        Inside,   // every tap lies inside the frame
        AtSide,   // some taps fall off the left or right side and are clamped to it
        Unchanged // neither shifted nor darkened; left out
    };
    // Pixels [from, to) of a row that share their shift.
    struct Run {
        std::uint16_t from;
        std::uint16_t to;
        std::int16_t shiftX;
        std::int16_t shiftY;
        RunKind kind;
    };
    // One pixel's result from its three taps (darkened by the vignette where it lies).
    struct Mix {
        const std::int32_t* columnSquares;
        std::int32_t rowSquare;
        const std::uint16_t* shades;
        std::uint32_t redMask;
        std::uint32_t blueMask;

        std::uint32_t operator()(int x, std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;
    };

    void Prepare(const Settings& settings, int width, int height);
    Shift ShiftAt(int x, int y) const;
    void BuildRuns();
    Run RunAt(int x, int y) const;
    // Copies the pixels of row `y` that taps may read into the ring, before the row changes.
    void KeepRow(const FramePixels& frame, int y);
    std::uint32_t* RingRow(int y, int width);
    void ApplyRow(const FramePixels& frame, int y);

    Settings m_prepared;
    int m_width = 0;
    int m_height = 0;
    PixelRect m_untouched;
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
    // The largest shift of any pixel, in whole pixels, in either direction.
    int m_reach = 0;
    // The border's pixels row by row, in runs of one shift; row y's are [m_rowRuns[y], m_rowRuns[y + 1]).
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_rowRuns;
    // The frame's rows as they were before this pass, for the taps of the rows around the one being
    // changed: row y lives in slot y % (2 * reach + 1).
    std::vector<std::uint32_t> m_ring;
    std::vector<const std::uint32_t*> m_tapRows; // the ring rows a row's taps read, reused
};

} // namespace engine
