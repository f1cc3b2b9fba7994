/*
 * Checks how hands find their carry point, take an item, refuse bad requests and let go. A test
 * places an item at the carry point, sends a request by a press or a direct command, and runs
 * frames so that it reaches the server and comes back. The outcome is read from the hands, the
 * item, the stage's event list and the captured log. Frames run before the carry point is first
 * used, because it has to follow its bone first.
 */
#include "CarrierStage.hpp"

#include "tests/support/RemoteOwner.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using engine::Vector2;

TEST(Hands, TheCarryPointFollowsTheCarryBoneAndAMissingBoneIsReported) {
    CarrierStage stage;
    Hands& hands = stage.Carrier("Carrier", {3.0f, 1.0f});
    stage.RunFrames(2);
    const auto* renderer = hands.GetComponentInChildren<engine::SkeletonRenderer>();
    const Vector2 bone = renderer->skeleton()->FindBone("carry")->worldPosition();
    const Vector2 expected = renderer->SkeletonToWorld(bone);
    EXPECT_NEAR(CarrierStage::CarryPoint(hands).x, expected.x, 1e-4f);
    EXPECT_NEAR(CarrierStage::CarryPoint(hands).y, expected.y, 1e-4f);
    EXPECT_GT(expected.x, 3.3f) << "in front of a carrier facing right";

    const engine::CaptureLogSink::Scope log;
    hands.m_boneName = "nope";
    // The bone was found in the first frames, so the hands are reset to look up the new name.
    hands.Reset();
    stage.RunFrames(2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Bone not found: nope"));
}

TEST(Hands, OfTwoRequestsForTheSameItemTheFirstWinsAndItsSenderGetsAuthority) {
    CarrierStage stage;
    RemoteOwner remote;
    Hands& first = stage.Carrier("First", {0.0f, 1.0f});
    // Both carriers stand on the same spot, so the one crate is within reach of both.
    Hands& second = stage.Carrier("Second", {0.0f, 1.0f});
    stage.RunFrames(2);
    // Made by hand because the stage's Item spawns without an owner, and this crate needs a remote
    // one.
    engine::GameObject& crateObject =
        *engine::Resources::Instantiate(CRATE_TEMPLATE, {CarrierStage::CarryPoint(first).x, 1.0f, 0.0f});
    crateObject.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    ASSERT_TRUE(engine::NetworkServer::Get().Spawn(crateObject, &remote)) << "last carried by someone else";
    stage.RunFrames(2);
    // Both requests go out before a frame runs, so the second is sent while the crate is still
    // free.
    first.Action();
    second.Action();
    stage.RunFrames(3);
    EXPECT_EQ(stage.events, std::vector<std::string>{"take Crate"});
    EXPECT_EQ(first.Item(), crateObject.GetComponent<ItemBase>());
    EXPECT_FALSE(second.HasItem());
    const auto* identity = crateObject.GetComponent<engine::NetworkIdentity>();
    // The crate was spawned for the remote connection, so this owner can only come from the take.
    EXPECT_EQ(identity->connectionToClient(), &HostStage::LocalConnection());
    // With an item in the hands the same button puts it down.
    stage.Press(first);
    EXPECT_EQ(identity->connectionToClient(), &HostStage::LocalConnection()) << "kept after the put";
    EXPECT_FALSE(first.HasItem());
}

TEST(Hands, BadRequestsAreLoggedAndNeverLeaveTheHandsInABrokenState) {
    CarrierStage stage;
    Hands& hands = stage.Carrier("Carrier", {0.0f, 1.0f});
    stage.RunFrames(2);
    // The ball lies about 20 units away, far beyond the hands' radius of 0.55.
    ItemBase& ball = stage.Item(BALL_TEMPLATE, {20.0f, 1.0f});
    const engine::CaptureLogSink::Scope log;
    // The command is called directly, since a press with empty hands would not ask for a put.
    hands.CmdPut(&ball);
    stage.RunFrames(3);
    EXPECT_EQ(log->Count(LogLevel::Warning, "hold nothing"), 1) << "a put with empty hands";
    hands.CmdTake(nullptr);
    hands.CmdUse(nullptr);
    stage.RunFrames(3);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Hands::CmdTake from connection"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Hands::CmdUse from connection"));
    EXPECT_TRUE(stage.events.empty());

    ItemBase& crate = stage.Item(CRATE_TEMPLATE, CarrierStage::CarryPoint(hands));
    stage.Press(hands);
    // The hands hold the crate, so naming the ball makes the request disagree with them.
    hands.CmdPut(&ball);
    stage.RunFrames(3);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Hands::Puttable item not equal picked!"));
    EXPECT_FALSE(hands.HasItem()) << "the put still happens";
    EXPECT_FALSE(crate.IsTaken());
}

TEST(Hands, TheHandsLetGoWhenTheCarrierDiesAndWhenTheCarriedItemIsDestroyed) {
    CarrierStage stage;
    Hands& hands = stage.Carrier("Carrier", {0.0f, 1.0f});
    stage.RunFrames(2);
    ItemBase& crate = stage.Item(CRATE_TEMPLATE, CarrierStage::CarryPoint(hands));
    stage.Press(hands);
    // The stage gives a carrier a health of 3, so this one blow kills.
    hands.GetComponent<Health>()->ApplyDamage(3, DamageType::Kinetic);
    stage.RunFrames(6);
    EXPECT_FALSE(hands.HasItem());
    EXPECT_FALSE(crate.IsTaken());
    // Left under the carry point, the crate would go on moving with the carrier.
    EXPECT_EQ(crate.transform().parent(), nullptr);

    std::vector<bool> changes;
    const engine::Subscription listening =
        hands.OnHandsChanged.Add([&](bool has) { changes.push_back(has); });
    stage.Press(hands);
    ASSERT_EQ(changes, std::vector<bool>{true});
    // The crate vanishes without a put, so the hands must notice the loss themselves.
    engine::NetworkServer::Get().Destroy(crate.gameObject());
    stage.RunFrames(2);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "the animation and the use button learn of it";
    EXPECT_FALSE(hands.HasItem());
}

} // namespace
