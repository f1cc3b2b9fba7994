#pragma once
// A component that only carries one tunable number; nothing reads it at run time.

#include "engine/core/Component.hpp"

class S : public engine::Component {
public:
    float m_value = 0.0f;
};
