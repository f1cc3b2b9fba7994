#pragma once
// An invisible graphic that only catches touches: laid over an area, it keeps pointers from whatever
// lies below it, and draws nothing.

#include "engine/ui/Graphic.hpp"

class RaycastInterceptor final : public engine::ui::Graphic {};
