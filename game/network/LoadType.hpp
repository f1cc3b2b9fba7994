#pragma once
// What kind of load the players are in: a plain scene (only the starting value; a scene switch
// leaves it as it was), a hand-made level, a level sent as text, a generated level, or a map tried
// from the editor. It travels as a variable-length 32-bit integer; a value outside the enumeration
// fails the read, so the update carrying it is dropped.

#include <cstdint>
#include <string_view>

namespace engine {
class NetReader;
class NetWriter;
} // namespace engine

namespace Network {

enum class LoadType : std::int32_t { Scene = 0, Level = 1, LevelAsset = 2, Generator = 3, MapTest = 4 };

std::string_view ToString(LoadType type);

void NetWrite(engine::NetWriter& writer, LoadType type);
void NetRead(engine::NetReader& reader, LoadType& type);

} // namespace Network
