#pragma once
// TransformSnapshot: one sample of an object's pose as the transform synchroniser sends it, in a
// quantised byte form that leaves out what has not changed. Positions and scales travel in
// thousandths of a unit and rotations in tenths of a degree, as zigzag varints; a mask in front tells
// which values follow, and a missing one keeps the value of the snapshot before. When the snapshot
// was taken travels with the call that carries it.

#include "engine/core/Vector3.hpp"

#include <array>
#include <cstdint>

namespace engine {

class NetReader;
class NetWriter;

struct TransformSnapshot {
    // Position x, y, z, rotation, scale x, y, z, each as a whole number of its unit.
    static constexpr std::size_t VALUE_COUNT = 7;
    using Values = std::array<std::int32_t, VALUE_COUNT>;

    // Bit i set: value i is present.
    std::uint8_t present = 0;
    Values values{};

    static Values Quantise(Vector3 position, float rotation, Vector3 scale);
    Vector3 position() const;
    float rotation() const;
    Vector3 scale() const;
    // The missing values taken from `previous`, so the snapshot is whole.
    void FillFrom(const Values& previous);
};

void NetWrite(NetWriter& writer, const TransformSnapshot& snapshot);
void NetRead(NetReader& reader, TransformSnapshot& snapshot);

} // namespace engine
