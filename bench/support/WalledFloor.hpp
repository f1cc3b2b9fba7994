#pragma once
// The stage of the benchmarks that fill a plain room: a ground floor `width` units long from x = 0,
// a wall at each end and the players' start near the left wall.

namespace bench {

void BuildWalledFloor(float width);

} // namespace bench
