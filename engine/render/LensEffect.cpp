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
// Where the channels of the frames this works on lie: red and blue in the lowest and third byte (either
// way round), green in the second; the top byte is alpha or nothing, set for an opaque result.
constexpr std::uint32_t RED_BLUE = 0x00FF00FFu;
constexpr std::uint32_t GREEN = 0x0000FF00u;
constexpr std::uint32_t OPAQUE = 0xFF000000u;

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
    m_untouched = UntouchedArea(settings, width, height);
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
    // The shift grows towards the corners; one more pixel covers the rounding of either sign.
    m_reach = 1;
    for (const int x : {0, width - 1}) {
        for (const int y : {0, height - 1}) {
            const Shift shift = ShiftAt(x, y);
            m_reach = std::max({m_reach, std::abs(shift.x) + 1, std::abs(shift.y) + 1});
        }
    }
    BuildRuns();
}

std::uint32_t LensEffect::Mix::operator()(int x, std::uint32_t red, std::uint32_t green,
                                          std::uint32_t blue) const {
    const std::uint32_t shade = shades[(columnSquares[x] + rowSquare) >> SHADE_BAND_BITS];
    // Red and blue darken in one multiplication: with green's byte between them neither carries into
    // the other.
    const std::uint32_t redBlue = (red & redMask) | (blue & blueMask);
    return (((redBlue * shade) >> 8) & RED_BLUE) | ((((green & GREEN) * shade) >> 8) & GREEN) | OPAQUE;
}

LensEffect::Shift LensEffect::ShiftAt(int x, int y) const {
    const std::int64_t perOffset = m_shiftScale * (m_columnSquare[static_cast<std::size_t>(x)] +
                                                   m_rowSquare[static_cast<std::size_t>(y)]);
    // 1/256 pixel per unit offset: the offset's 16 fraction bits and the squared distance's cancel.
    return {WholePixels((perOffset * m_columnOffset[static_cast<std::size_t>(x)]) >> 32),
            WholePixels((perOffset * m_rowOffset[static_cast<std::size_t>(y)]) >> 32)};
}

std::array<PixelRect, 4> LensEffect::ChangedAreas(const Settings& settings, int width, int height) {
    const PixelRect middle = UntouchedArea(settings, width, height);
    if (middle == PixelRect{0, 0, width, height}) {
        return {};
    }
    const int middleRight = middle.x + middle.width;
    const int middleBottom = middle.y + middle.height;
    return {PixelRect{0, 0, width, middle.y}, PixelRect{0, middleBottom, width, height - middleBottom},
            PixelRect{0, middle.y, middle.x, middle.height},
            PixelRect{middleRight, middle.y, width - middleRight, middle.height}};
}

void LensEffect::Apply(const Settings& settings, const FramePixels& frame) {
    ZET_ASSERT((frame.redMask | frame.blueMask) == RED_BLUE && frame.redMask != frame.blueMask,
               "LensEffect::Apply needs red and blue in a pixel's lowest and third byte; read other formats "
               "back as RGBA");
    Prepare(settings, frame.width, frame.height);
    if (m_untouched == PixelRect{0, 0, frame.width, frame.height}) {
        return;
    }
    m_ring.resize(static_cast<std::size_t>(2 * m_reach + 1) * static_cast<std::size_t>(frame.width));
    int kept = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (const int last = std::min(frame.height - 1, y + m_reach); kept <= last; ++kept) {
            KeepRow(frame, kept);
        }
        ApplyRow(frame, y);
    }
}

void LensEffect::BuildRuns() {
    m_runs.clear();
    m_rowRuns.assign(static_cast<std::size_t>(m_height) + 1, 0);
    const int middleRight = m_untouched.x + m_untouched.width;
    const int middleBottom = m_untouched.y + m_untouched.height;
    for (int y = 0; y < m_height; ++y) {
        m_rowRuns[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(m_runs.size());
        const bool besideMiddle = y >= m_untouched.y && y < middleBottom;
        const auto addSpan = [this, y](int from, int to) {
            for (int x = from; x < to; ++x) {
                const Run run = RunAt(x, y);
                Run* const last = m_runs.empty() || m_rowRuns[static_cast<std::size_t>(y)] == m_runs.size()
                                      ? nullptr
                                      : &m_runs.back();
                if (last != nullptr && last->to == x && last->shiftX == run.shiftX &&
                    last->shiftY == run.shiftY && last->kind == run.kind) {
                    ++last->to;
                } else if (run.kind != RunKind::Unchanged) {
                    m_runs.push_back(run);
                }
            }
        };
        addSpan(0, besideMiddle ? m_untouched.x : m_width);
        if (besideMiddle) {
            addSpan(middleRight, m_width);
        }
    }
    m_rowRuns[static_cast<std::size_t>(m_height)] = static_cast<std::uint32_t>(m_runs.size());
}

LensEffect::Run LensEffect::RunAt(int x, int y) const {
    const Shift shift = ShiftAt(x, y);
    const std::int32_t squared =
        m_columnSquare[static_cast<std::size_t>(x)] + m_rowSquare[static_cast<std::size_t>(y)];
    RunKind kind = RunKind::Inside;
    if (x + shift.x < 0 || x + shift.x >= m_width || x - shift.x < 0 || x - shift.x >= m_width) {
        kind = RunKind::AtSide;
    } else if (shift.x == 0 && shift.y == 0 &&
               m_shade[static_cast<std::size_t>(squared >> SHADE_BAND_BITS)] == FULL_BRIGHTNESS) {
        kind = RunKind::Unchanged;
    }
    return {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(x + 1),
            static_cast<std::int16_t>(shift.x), static_cast<std::int16_t>(shift.y), kind};
}

void LensEffect::KeepRow(const FramePixels& frame, int y) {
    std::uint32_t* const slot = RingRow(y, frame.width);
    const std::uint32_t* const source = frame.row(y);
    // Rows next to a full-width strip are read all along; the others only beside the middle.
    if (y - m_reach < m_untouched.y || y + m_reach >= m_untouched.y + m_untouched.height) {
        std::copy_n(source, frame.width, slot);
        return;
    }
    const int leftEnd = std::min(frame.width, m_untouched.x + m_reach);
    const int rightStart = std::max(0, m_untouched.x + m_untouched.width - m_reach);
    std::copy_n(source, leftEnd, slot);
    std::copy(source + rightStart, source + frame.width, slot + rightStart);
}

std::uint32_t* LensEffect::RingRow(int y, int width) {
    return m_ring.data() + static_cast<std::ptrdiff_t>(y % (2 * m_reach + 1)) * width;
}

void LensEffect::ApplyRow(const FramePixels& frame, int y) {
    // The unchanged rows within reach above and below, clamped to the frame; [m_reach] is row y itself.
    m_tapRows.resize(static_cast<std::size_t>(2 * m_reach + 1));
    for (int offset = -m_reach; offset <= m_reach; ++offset) {
        m_tapRows[static_cast<std::size_t>(offset + m_reach)] =
            RingRow(std::clamp(y + offset, 0, frame.height - 1), frame.width);
    }
    const std::uint32_t* const* const taps = m_tapRows.data() + m_reach;
    const Run* const first = m_runs.data() + m_rowRuns[static_cast<std::size_t>(y)];
    const Run* const last = m_runs.data() + m_rowRuns[static_cast<std::size_t>(y) + 1];
    const Mix mix{m_columnSquare.data(), m_rowSquare[static_cast<std::size_t>(y)], m_shade.data(),
                  frame.redMask, frame.blueMask};
    std::uint32_t* const out = frame.row(y);
    for (const Run* run = first; run != last; ++run) {
        const std::uint32_t* const reds = taps[run->shiftY];
        const std::uint32_t* const greens = taps[0];
        const std::uint32_t* const blues = taps[-run->shiftY];
        if (run->kind == RunKind::Inside) {
            for (int x = run->from; x < run->to; ++x) {
                out[x] = mix(x, reds[x + run->shiftX], greens[x], blues[x - run->shiftX]);
            }
        } else {
            const int lastColumn = frame.width - 1;
            for (int x = run->from; x < run->to; ++x) {
                out[x] = mix(x, reds[std::clamp(x + run->shiftX, 0, lastColumn)], greens[x],
                             blues[std::clamp(x - run->shiftX, 0, lastColumn)]);
            }
        }
    }
}

} // namespace engine
