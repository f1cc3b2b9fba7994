#pragma once
// The plain carried thing (a crate): a `DynamicItem` under its own name, so templates and level
// data can tell them apart.

#include "game/world/items/DynamicItem.hpp"

class BasicItem final : public DynamicItem {};
