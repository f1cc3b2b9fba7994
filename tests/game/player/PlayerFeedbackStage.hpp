#pragma once
// A "Player" made from its template on a floor, without networking: it is nobody's own player, so
// its movement and input stay idle, while the animation, particles and sounds react to the state
// and direction events a test raises on its `Kelp::Player`, as they do on every peer. Sounds play on
// a real audio device (the null driver in tests), so a source's playing state is real.

#include "PhysicsStage.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Resources.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/player/Player.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class PlayerFeedbackStage : public ::testing::Test {
protected:
    PlayerFeedbackStage() {
        RegisterPlayerTemplate();
        PhysicsStage::Block({-10.0f, -1.0f}, {10.0f, 0.0f});
        engine::GameObject* const object =
            engine::Resources::Instantiate(PLAYER_TEMPLATE, {0.0f, 0.66f, 0.0f});
        player = object != nullptr ? object->GetComponent<Kelp::Player>() : nullptr;
        if (player == nullptr) {
            ADD_FAILURE() << "no player from the template";
            std::abort();
        }
        skeleton = player->GetComponentInChildren<engine::SkeletonAnimation>();
        m_feedback = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event.value("type", "") == "feedback") {
                feedback.push_back(event.value("effect", event.value("clip", "")));
            }
        });
        stage.RunFrame();
    }

    // What track 0 plays now.
    std::string Playing() const {
        const engine::TrackEntry* current = skeleton->state().GetCurrent(0);
        return current != nullptr ? current->animation().name() : std::string();
    }
    bool PlayingLoops() const { return skeleton->state().GetCurrent(0)->loop(); }

    PhysicsStage stage{engine::AudioDevice::OpenDefault()};
    Kelp::Player* player = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    // The particle effects and sounds started, by effect object or clip name, in order.
    std::vector<std::string> feedback;

private:
    engine::Subscription m_feedback;
};
