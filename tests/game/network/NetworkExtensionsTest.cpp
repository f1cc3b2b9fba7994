/*
 * Checks on a small host stage how ids are read from transforms and how a networked object is
 * removed. Ids come from the object's identity, with zero for a missing transform or identity.
 * Removal hides the object at once; with a running server it is destroyed a tenth of a second
 * later, and without one it stays hidden.
 */
#include "game/network/NetworkExtensions.hpp"

#include "tests/support/HostStage.hpp"

#include <gtest/gtest.h>

namespace {

// Gives the object an identity but doesn't make it known to the server; that takes a separate
// stage.Spawn.
engine::GameObject& Networked(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<engine::NetworkIdentity>();
    return object;
}

TEST(NetworkExtensions, TheIdOfNothingOrOfAnObjectWithoutIdentityIsZero) {
    HostStage stage;
    stage.StartHost();
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    engine::GameObject& spawned = Networked("Spawned");
    stage.Spawn(spawned);
    EXPECT_EQ(NetworkExtensions::GetNetId(nullptr), 0u);
    EXPECT_EQ(NetworkExtensions::GetNetId(&plain.transform()), 0u);
    EXPECT_EQ(NetworkExtensions::GetNetworkIdentity(&plain.transform()), nullptr);
    EXPECT_NE(NetworkExtensions::GetNetId(&spawned.transform()), 0u);
    EXPECT_EQ(NetworkExtensions::GetNetId(&spawned.transform()),
              spawned.GetComponent<engine::NetworkIdentity>()->netId());
}

TEST(NetworkExtensions, OnTheServerARemovedObjectHidesAtOnceAndIsDestroyedEverywhereAfterATenthOfASecond) {
    HostStage stage;
    stage.StartHost();
    engine::GameObject& doomed = Networked("Doomed");
    stage.Spawn(doomed);
    // The id and the handle are kept now because the object and its identity will be gone when the
    // last checks run.
    const std::uint32_t netId = doomed.GetComponent<engine::NetworkIdentity>()->netId();
    const engine::Ref<engine::GameObject> handle(doomed);
    NetworkExtensions::DestroyNetworkObject(doomed);
    EXPECT_FALSE(doomed.activeSelf());
    stage.RunFrames(4); // 0.08 s of real time
    EXPECT_TRUE(handle);
    EXPECT_NE(engine::NetworkServer::Get().FindSpawned(netId), nullptr);
    // Six frames make 0.12 s in all, just past the delay.
    stage.RunFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::NetworkServer::Get().FindSpawned(netId), nullptr);
}

TEST(NetworkExtensions, WithoutAServerARemovedObjectIsOnlyHidden) {
    HostStage stage;
    engine::GameObject& kept = Networked("Kept");
    const engine::Ref<engine::GameObject> handle(kept);
    NetworkExtensions::DestroyNetworkObject(kept);
    // At 0.02 s a frame this is 1.2 s, twelve times the delay, so a destruction that was merely
    // late would show.
    stage.RunFrames(60);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(kept.activeSelf());
}

} // namespace
