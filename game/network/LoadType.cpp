/*
 * Gives load types a display name and a checked form on the wire. The writer sends the number
 * without a check; the reader tests the range before it casts.
 */
#include "game/network/LoadType.hpp"

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

namespace Network {

std::string_view ToString(LoadType type) {
    switch (type) {
    case LoadType::Scene:
        return "Scene";
    case LoadType::Level:
        return "Level";
    case LoadType::LevelAsset:
        return "LevelAsset";
    case LoadType::Generator:
        return "Generator";
    case LoadType::MapTest:
        return "MapTest";
    }
    // Reached by a value cast from outside the enumeration; without a default case, compilers can
    // warn about an unnamed enumerator.
    return "?";
}

void NetWrite(engine::NetWriter& writer, LoadType type) {
    writer.WriteVarInt(static_cast<std::int32_t>(type));
}

void NetRead(engine::NetReader& reader, LoadType& type) {
    const std::int32_t value = reader.ReadVarInt();
    if (value < static_cast<std::int32_t>(LoadType::Scene) ||
        value > static_cast<std::int32_t>(LoadType::MapTest)) {
        // With the range 0 to 4, a received 5 fails the reader, and the caller still gets a
        // defined value.
        reader.Fail("load type out of range");
        type = LoadType::Scene;
        return;
    }
    type = static_cast<LoadType>(value);
}

} // namespace Network
