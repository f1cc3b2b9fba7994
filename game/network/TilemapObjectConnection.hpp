#pragma once
// A marker on objects placed on a tile map (carried by its tiles or written by the generator), so
// the code that hands a level's objects over to the network can tell them from the rest. It has no
// settings and no behaviour.

#include "engine/core/Component.hpp"

class TilemapObjectConnection final : public engine::Component {};
