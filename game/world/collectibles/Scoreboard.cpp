/*
 * Builds a board picture with a score text as its child and counts goals in m_score, which
 * Increase raises before it writes the text, so the count goes on even without a text.
 */
#include "game/world/collectibles/Scoreboard.hpp"

#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/TextMesh.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The board hangs in its cell, two cells wide, behind the players.
constexpr int SCOREBOARD_SORTING_ORDER = 3;

void BuildScoreboard(engine::GameObject& root) {
    MechanismParts::AddPicture(root, "scoreboard", {0.5f, 0.5f}, SCOREBOARD_SORTING_ORDER);
    engine::GameObject& score = engine::GameObject::Create("Score", &root.transform());
    auto& text = score.AddComponent<engine::TextMesh>();
    text.setAnchor(engine::TextAnchor::MiddleCenter);
    text.setAlignment(engine::TextAlignment::Center);
    text.setCharacterSize(0.55f);
    text.setColor(engine::Color::FromHex("#ffc93c"));
    // One above the picture, so the digits are drawn over the board.
    text.setSortingOrder(SCOREBOARD_SORTING_ORDER + 1);
    // Matches the starting m_score of 0, since the component itself writes the text only in
    // Increase.
    text.setText("0");
    root.AddComponent<Scoreboard>().m_scoreText = text;
}

} // namespace

void Scoreboard::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildScoreboard);
}

void Scoreboard::Increase() {
    ++m_score;
    if (m_scoreText) {
        m_scoreText->setText(std::to_string(m_score));
    }
}

void Scoreboard::Describe(nlohmann::json& out) const {
    out["score"] = m_score;
}
