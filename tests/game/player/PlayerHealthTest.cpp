/*
 * Damages the host's own player through `PlayerHealth` and watches what follows on the object, its
 * hands, its skeleton colour and the event bus. A fatal hit hides the player first and removes it
 * some frames later, while a lighter one only flashes it. Damage goes through the server, so
 * frames must run between a hit and its checks.
 */
#include "HostedPlayer.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "game/player/PlayerHealth.hpp"
#include "game/player/PlayerHitFlash.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/hands/Hands.hpp"
#include "game/world/items/ItemBase.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The host's own player standing on a floor, every bus event written down.
class PlayerHealthFixture : public ::testing::Test {
protected:
    // The recorder is added after the spawn, so bus events raised while spawning stay out of
    // `bus`. The closing 20 frames let the player come to rest before a test places anything by
    // its hands.
    PlayerHealthFixture() {
        RegisterWorldTemplates();
        PhysicsStage::Block({-30.0f, -1.0f}, {30.0f, 0.0f});
        player = &SpawnHostedPlayer(stage, {0.0f, 0.7f});
        health = player->GetComponent<PlayerHealth>();
        hands = player->GetComponent<Hands>();
        m_recording = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event["type"] == "bus") {
                bus.push_back(event["event"]);
            }
        });
        stage.RunFrames(20);
    }

    PhysicsStage stage;
    Kelp::Player* player = nullptr;
    PlayerHealth* health = nullptr;
    Hands* hands = nullptr;
    std::vector<std::string> bus;

private:
    // Declared last and so destroyed first, before the `bus` vector its callback writes into.
    engine::Subscription m_recording;
};

TEST_F(PlayerHealthFixture, ADeadPlayerHidesAtOnceCountsItsDeathHereAndGoesLeavingWhatItCarried) {
    // The crate is placed at the x of the hands' content point, so that `Action` finds it within
    // reach and picks it up.
    const engine::Vector3 reach = hands->m_content->position();
    engine::GameObject& crate = *engine::Resources::Instantiate(CRATE_TEMPLATE, {reach.x, 0.37f, 0.0f});
    engine::NetworkServer::Get().Spawn(crate);
    stage.RunFrames(3);
    hands->Action();
    stage.RunFrames(3);
    ASSERT_TRUE(hands->HasItem());
    const engine::Ref<engine::GameObject> kept(crate);

    // A `Ref` turns false once its object is destroyed, so it can still be asked after the
    // removal. The raw `player`, `health` and `hands` pointers must not be used by then.
    const engine::Ref<engine::GameObject> object(player->gameObject());
    // Three is the full health: the flash test below takes 1 and is left with 2.
    health->ApplyDamage(3, DamageType::Kinetic);
    stage.RunFrames(3); // the request goes to the server, the death call comes back
    EXPECT_FALSE(object->activeSelf()) << "hidden as the death call arrives";
    EXPECT_EQ(bus, std::vector<std::string>{"ClientLocalOnPlayerDied"});
    stage.RunFrames(7);
    EXPECT_FALSE(object) << "removed from every peer";
    EXPECT_EQ(engine::NetworkClient::Get().localPlayer(), nullptr);
    ASSERT_TRUE(kept) << "the carried crate outlives its carrier";
    const auto* item = crate.GetComponent<ItemBase>();
    EXPECT_FALSE(item->IsTaken()) << "the hands put it down before their carrier went";
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_TRUE(crate.activeInHierarchy());
    // Checked again after the removal: taking the object away must not announce the death a second
    // time.
    EXPECT_EQ(bus.size(), 1u);
}

TEST_F(PlayerHealthFixture, RespawningTheSameObjectMakesItActiveAgain) {
    // Hides the player without killing it, so the same object is still there to be respawned.
    player->gameObject().SetActive(false);
    health->RespawnPlayer();
    stage.RunFrames(3);
    EXPECT_TRUE(player->gameObject().activeSelf());
}

TEST_F(PlayerHealthFixture, AHitFlashesTheCharacterForAMomentAndLeavesItAlive) {
    auto* skeleton = player->GetComponentInChildren<engine::SkeletonRenderer>();
    health->ApplyDamage(1, DamageType::Explosive);
    stage.RunFrames(3);
    EXPECT_TRUE(player->GetComponent<PlayerHitFlash>()->IsFlashing());
    EXPECT_NE(skeleton->color(), engine::Color::white());
    // The flash is on 3 frames after the hit and must be over by frame 13, which is 0.26 s at 0.02
    // s a frame.
    stage.RunFrames(10);
    EXPECT_EQ(skeleton->color(), engine::Color::white());
    EXPECT_EQ(health->Value(), 2);
    EXPECT_TRUE(bus.empty());
}

} // namespace
