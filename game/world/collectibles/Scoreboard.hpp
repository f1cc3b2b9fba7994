#pragma once
// A goal counter: each `Increase` (bound by the level, for example to a ring's goal) adds one and
// shows the score on its text.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <string_view>

namespace engine {
class TextMesh;
}

class Scoreboard final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Scoreboard";
    static void RegisterTemplate();

    // Setting.
    engine::Ref<engine::TextMesh> m_scoreText;

    std::int32_t Score() const { return m_score; }
    void Increase();

    void Describe(nlohmann::json& out) const override;

private:
    std::int32_t m_score = 0;
};
