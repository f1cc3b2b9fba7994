#pragma once
// A host with the world objects' templates and carriers made for the test: a networked body on the
// player layer owned by the host's own client with a health of 3, the player's skeleton in a mirrored
// character (facing right or left) and hands on the skeleton's carry bone. Every "hands" event is written
// down.

#include "tests/support/HostStage.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/hands/Hands.hpp"
#include "game/world/health/Health.hpp"
#include "game/world/items/ItemBase.hpp"

#include <string>
#include <vector>

class CarrierStage : public HostStage {
public:
    CarrierStage() {
        RegisterWorldTemplates();
        StartHost();
        m_recording = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event["type"] == "hands" || event["type"] == "explosion") {
                events.push_back(event["type"] == "hands" ? event["event"].get<std::string>() + " " +
                                                                event.value("object", std::string())
                                                          : "explosion");
            }
        });
    }

    // A carrier standing at `position` (its body's centre), facing right (1) or left (-1).
    Hands& Carrier(const char* name, engine::Vector2 position, int facing = 1) {
        engine::GameObject& root = engine::GameObject::Create(name);
        root.SetActive(false);
        root.setLayer(PLAYER_LAYER);
        root.transform().setPosition(position);
        root.AddComponent<engine::NetworkIdentity>();
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.setGravityScale(0.0f);
        body.setFreezeRotation(true);
        root.AddComponent<engine::BoxCollider2D>().setSize({0.8f, 1.3f});
        root.AddComponent<Health>().m_maxValue = 3;
        engine::GameObject& character = engine::GameObject::Create("Character", &root.transform());
        character.transform().setLocalScale({static_cast<float>(facing), 1.0f, 1.0f});
        engine::GameObject& skeleton = engine::GameObject::Create("Skeleton", &character.transform());
        skeleton.transform().setLocalPosition({0.0f, -0.65f, 0.0f});
        skeleton.transform().setLocalScale({1.3f, 1.3f, 1.0f});
        skeleton.AddComponent<engine::SkeletonAnimation>().Initialize(
            engine::SkeletonData::Load("skeletons/player"));
        engine::GameObject& carry = engine::GameObject::Create("Carry", &character.transform());
        auto& hands = root.AddComponent<Hands>();
        hands.m_content = carry.transform();
        hands.m_boneName = "carry";
        hands.m_radius = 0.55f;
        hands.m_itemMask = 1 << ITEM_LAYER;
        root.SetActive(true);
        Spawn(root, true);
        return hands;
    }

    // An item from its template, floating (no gravity) at `position`, spawned.
    template <class T = ItemBase> T& Item(std::string_view templateName, engine::Vector2 position) {
        engine::GameObject& object =
            *engine::Resources::Instantiate(templateName, {position.x, position.y, 0.0f});
        object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
        Spawn(object);
        return *object.GetComponent<T>();
    }

    // Where a carrier's carry point is once its bone has been followed.
    static engine::Vector2 CarryPoint(const Hands& hands) {
        return engine::Vector2(hands.m_content->position());
    }

    // Presses the hands (or use) button of `hands` and lets the request go round.
    void Press(Hands& hands, int frames = 3) {
        hands.Action();
        RunFrames(frames);
    }
    void Use(Hands& hands, int frames = 3) {
        hands.Use();
        RunFrames(frames);
    }

    std::vector<std::string> events;

private:
    engine::Subscription m_recording;
};
