#include "engine/render/LensEffect.hpp"

#include "engine/core/Assert.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int FRACTION_BITS = 16;
constexpr float ONE = 1 << FRACTION_BITS;
// Squared distances (up to 2 in 16 fraction bits) fall into bands this many bits wide for the shade.
constexpr int SHADE_BAND_BITS = 7;
constexpr int SHADE_BANDS = (2 << FRACTION_BITS >> SHADE_BAND_BITS) + 1;
constexpr int FULL_BRIGHTNESS = 256;
constexpr float REFERENCE_LINES = 720.0f;

float ClampedSmoothness(const LensEffect::Settings& settings) {
    return std::clamp(settings.vignetteSmoothness, 0.01f, 1.0f);
}

float ShiftAtCorners(const LensEffect::Settings& settings, int height) {
    return std::max(settings.aberration, 0.0f) * static_cast<float>(height) / REFERENCE_LINES;
}

// Offsets along one axis from the middle of the frame, as fractions of half its length, and their
// squares.
void FillAxis(int length, std::vector<std::int32_t>& offsets, std::vector<std::int32_t>& squares) {
    offsets.resize(static_cast<std::size_t>(length));
    squares.resize(static_cast<std::size_t>(length));
    const float half = 0.5f * static_cast<float>(length);
    for (int i = 0; i < length; ++i) {
        const auto offset =
            static_cast<std::int32_t>(std::lround((static_cast<float>(i) + 0.5f - half) / half * ONE));
        offsets[static_cast<std::size_t>(i)] = offset;
        squares[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>((static_cast<std::int64_t>(offset) * offset) >> FRACTION_BITS);
    }
}

// Pixels of 1/256 to whole pixels, rounding halves up.
int WholePixels(std::int64_t fraction) {
    return static_cast<int>((fraction + 128) >> 8);
}

} // namespace

PixelRect LensEffect::UntouchedArea(const Settings& settings, int width, int height) {
    // `reach` is the fraction of the half width and half height that the rectangle spans. Inside it the
    // channel shift stays under half a pixel (the shift at its corner is shift * reach^3 / sqrt(2)), with
    // a tenth of margin for the rounding of the fixed-point maths, and the vignette has not begun.
    float reach = 1.0f;
    if (const float shift = ShiftAtCorners(settings, height); shift > 0.0f) {
        reach = std::min(reach, 0.9f * std::cbrt(0.70710678f / shift));
    }
    if (settings.vignetteIntensity > 0.0f) {
        reach = std::min(reach, 1.0f - ClampedSmoothness(settings));
    }
    if (reach >= 1.0f) {
        return {0, 0, width, height};
    }
    const int halfWidth = std::max(0, static_cast<int>(reach * 0.5f * static_cast<float>(width)) - 1);
    const int halfHeight = std::max(0, static_cast<int>(reach * 0.5f * static_cast<float>(height)) - 1);
    return {width / 2 - halfWidth, height / 2 - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

void LensEffect::Prepare(const Settings& settings, int width, int height) {
    if (!m_shade.empty() && settings == m_prepared && width == m_width && height == m_height) {
        return;
    }
    m_prepared = settings;
    m_width = width;
    m_height = height;
    FillAxis(width, m_columnOffset, m_columnSquare);
    FillAxis(height, m_rowOffset, m_rowSquare);

    const float intensity = std::clamp(settings.vignetteIntensity, 0.0f, 1.0f);
    const float start = 1.0f - ClampedSmoothness(settings);
    m_shade.resize(SHADE_BANDS);
    for (int band = 0; band < SHADE_BANDS; ++band) {
        // The middle of the band; the distance runs from 0 at the centre to 1 at the corners.
        const float squared =
            (static_cast<float>(band) + 0.5f) * static_cast<float>(1 << SHADE_BAND_BITS) / ONE;
        const float distance = std::sqrt(0.5f * squared);
        const float t = std::clamp((distance - start) / (1.0f - start), 0.0f, 1.0f);
        const float darkening = intensity * t * t * (3.0f - 2.0f * t);
        m_shade[static_cast<std::size_t>(band)] =
            static_cast<std::uint16_t>(std::lround(FULL_BRIGHTNESS * (1.0f - darkening)));
    }
    // The shift along an axis is shift * distance^2 * offset / sqrt(2), with distance^2 = squared / 2.
    m_shiftScale = std::llround(ShiftAtCorners(settings, height) * 256.0f / (2.0f * 1.41421356f));
}

void LensEffect::Apply(const Settings& settings, const Image& source, const PixelRect& area, Image& target) {
    ZET_ASSERT(target.Width() == area.width && target.Height() == area.height,
               "LensEffect::Apply needs a target of the area's size");
    const int width = source.Width();
    const int height = source.Height();
    ZET_ASSERT(area.x >= 0 && area.y >= 0 && area.x + area.width <= width && area.y + area.height <= height,
               "LensEffect::Apply needs an area inside the source");
    Prepare(settings, width, height);
    // Plain pointers and copies: the byte-sized colour stores below may alias anything, so members
    // and vector storage would otherwise be reloaded for every pixel.
    const Color32* const from = source.Pixels().data();
    Color32* to = target.Pixels().data();
    const std::int32_t* const columnOffsets = m_columnOffset.data();
    const std::int32_t* const columnSquares = m_columnSquare.data();
    const std::uint16_t* const shades = m_shade.data();
    const std::int64_t shiftScale = m_shiftScale;
    const auto clamped = [width, height](int x, int y) {
        return static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * width +
               std::clamp(x, 0, width - 1);
    };
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::int32_t rowOffset = m_rowOffset[static_cast<std::size_t>(y)];
        const std::int32_t rowSquare = m_rowSquare[static_cast<std::size_t>(y)];
        const std::ptrdiff_t rowStart = static_cast<std::ptrdiff_t>(y) * width;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::int32_t squared = columnSquares[x] + rowSquare;
            const int shade = shades[squared >> SHADE_BAND_BITS];
            // 1/256 pixel per unit offset: the offset's 16 fraction bits and the squared distance's cancel.
            const std::int64_t perOffset = shiftScale * squared;
            const int shiftX = WholePixels((perOffset * columnOffsets[x]) >> 32);
            const int shiftY = WholePixels((perOffset * rowOffset) >> 32);
            const std::ptrdiff_t index = rowStart + x;
            // Only pixels within the shift of the frame's edges need their taps clamped.
            const bool inside = static_cast<unsigned>(x + shiftX) < static_cast<unsigned>(width) &&
                                static_cast<unsigned>(y + shiftY) < static_cast<unsigned>(height) &&
                                static_cast<unsigned>(x - shiftX) < static_cast<unsigned>(width) &&
                                static_cast<unsigned>(y - shiftY) < static_cast<unsigned>(height);
            const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(shiftY) * width + shiftX;
            const int red = from[inside ? index + step : clamped(x + shiftX, y + shiftY)].r;
            const int green = from[index].g;
            const int blue = from[inside ? index - step : clamped(x - shiftX, y - shiftY)].b;
            *to++ = {static_cast<std::uint8_t>((red * shade) >> 8),
                     static_cast<std::uint8_t>((green * shade) >> 8),
                     static_cast<std::uint8_t>((blue * shade) >> 8), 255};
        }
    }
}

} // namespace engine
