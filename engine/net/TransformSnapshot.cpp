/*
 * Converts poses to whole numbers and moves them through the byte stream with a presence mask. A
 * sender quantises a pose and marks the values to send; a receiver reads those and calls FillFrom
 * with the previous values before the pose is whole. The accessors divide by the same units that
 * Quantise multiplies by.
 */
#include "engine/net/TransformSnapshot.hpp"

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float POSITION_UNIT = 1000.0f;
constexpr float ROTATION_UNIT = 10.0f;
// Seven values give (1 << 7) - 1 = 127, so bit 7 is never valid in a mask.
constexpr std::uint8_t ALL_PRESENT = (1 << TransformSnapshot::VALUE_COUNT) - 1;

std::int32_t Quantise(float value, float unit) {
    // NaN and infinity become 0, as converting them to an integer is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    // A double holds 2147483647 exactly; a float would round it up to 2147483648, which overflows
    // the cast.
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(
        std::clamp(std::round(static_cast<double>(value) * unit), -limit, limit));
}

} // namespace

TransformSnapshot::Values TransformSnapshot::Quantise(Vector3 position, float rotation, Vector3 scale) {
    // The engine:: prefix is needed: inside this member the bare name would find the member
    // itself.
    return {engine::Quantise(position.x, POSITION_UNIT), engine::Quantise(position.y, POSITION_UNIT),
            engine::Quantise(position.z, POSITION_UNIT), engine::Quantise(rotation, ROTATION_UNIT),
            engine::Quantise(scale.x, POSITION_UNIT),    engine::Quantise(scale.y, POSITION_UNIT),
            engine::Quantise(scale.z, POSITION_UNIT)};
}

Vector3 TransformSnapshot::position() const {
    return {values[0] / POSITION_UNIT, values[1] / POSITION_UNIT, values[2] / POSITION_UNIT};
}

float TransformSnapshot::rotation() const {
    return values[3] / ROTATION_UNIT;
}

Vector3 TransformSnapshot::scale() const {
    return {values[4] / POSITION_UNIT, values[5] / POSITION_UNIT, values[6] / POSITION_UNIT};
}

void TransformSnapshot::FillFrom(const Values& previous) {
    for (std::size_t i = 0; i < VALUE_COUNT; ++i) {
        // With present = 3, values 0 and 1 stay as received and 2 to 6 come from `previous`.
        if ((present & (1 << i)) == 0) {
            values[i] = previous[i];
        }
    }
    present = ALL_PRESENT;
}

void NetWrite(NetWriter& writer, const TransformSnapshot& snapshot) {
    writer.WriteByte(snapshot.present);
    for (std::size_t i = 0; i < TransformSnapshot::VALUE_COUNT; ++i) {
        if ((snapshot.present & (1 << i)) != 0) {
            writer.WriteVarInt(snapshot.values[i]);
        }
    }
}

void NetRead(NetReader& reader, TransformSnapshot& snapshot) {
    snapshot.present = reader.ReadByte();
    if ((snapshot.present & ~ALL_PRESENT) != 0) {
        reader.Fail("unknown snapshot values");
        return;
    }
    // Values without a bit are left untouched here, not reset.
    for (std::size_t i = 0; i < TransformSnapshot::VALUE_COUNT; ++i) {
        if ((snapshot.present & (1 << i)) != 0) {
            snapshot.values[i] = reader.ReadVarInt();
        }
    }
}

} // namespace engine
