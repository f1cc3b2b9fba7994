#pragma once
// The completability check of a level: the player's reach (`LevelReach`) from the level's start cells
// to its exit, over the level's layers. Every cell of the "Ground" layer is solid; the objects the
// other layers' tiles carry are the start ("PlayerStart"), the exit ("Exit") and hazards ("Spikes",
// and "Mine", which goes off when a player comes near); doors ("Door") are open to the player, who
// opens them by walking in, and enemies are left to the player to pass.

#include "game/generator/GeneratorLayerGroup.hpp"
#include "game/generator/LevelReach.hpp"
#include "game/generator/PlayerMotion.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LevelCheck {
public:
    static constexpr std::string_view START_TEMPLATE = "PlayerStart";
    static constexpr std::string_view EXIT_TEMPLATE = "Exit";
    static constexpr std::array<std::string_view, 2> HAZARD_TEMPLATES = {"Spikes", "Mine"};

    struct Report {
        bool m_passed = false;
        // Why not, when it did not pass.
        std::string m_failure;
        int m_explored = 0;
        // The moves from the start to the exit, when it passed.
        std::vector<LevelReach::RouteStep> m_route;
    };

    // `carriedTemplate` names the template a cell value's tile carries (empty for none).
    static Report Check(const GeneratorLayerGroup& layers,
                        const std::function<std::string(std::uint32_t value)>& carriedTemplate,
                        const PlayerMotion::Tuning& tuning = {});
};
