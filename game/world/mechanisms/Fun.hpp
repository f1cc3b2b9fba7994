#pragma once
// A decorative spinner: it turns once round every `m_rotationTime` seconds, steadily, for ever, on
// every peer by itself.

#include "engine/core/Component.hpp"

#include <string_view>

class Fun final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Fun";
    static void RegisterTemplate();

    // Setting.
    float m_rotationTime = 2.0f;

    void Start() override;
};
