/*
 * Checks which peer simulates a synchronised 2D body and what becomes of the body on a peer that
 * only follows. A table test puts plain flags to the static rule; the fixture tests then run a
 * real host, where a body is built, spawned with an owner and stepped through frames before its
 * kinematic flag and velocity are read. Setting up must come before spawning, since the sync
 * direction and the owner together decide who simulates. The last test covers an object that has
 * no body to synchronise.
 */
#include "game/network/ZetNetworkRigidbodyUnreliable2D.hpp"

#include "tests/support/HostStage.hpp"
#include "tests/support/RemoteOwner.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <gtest/gtest.h>

namespace {

using Side = ZetNetworkRigidbodyUnreliable2D::Side;

TEST(ZetNetworkRigidbodyUnreliable2D, ThePeersThatSimulateABodyFollowTheSyncDirectionAndAuthority) {
    struct Case {
        const char* peer;
        Side side;
        bool simulates;
    };
    // server, client, client-to-server, this client has authority, some client has it
    const Case cases[] = {
        {"host, server-to-client", {true, true, false, false, false}, true},
        {"host, client-to-server, its own client has authority", {true, true, true, true, true}, true},
        {"host, client-to-server, another client has authority", {true, true, true, false, true}, false},
        {"host, client-to-server, nobody has authority yet", {true, true, true, false, false}, true},
        {"client, server-to-client", {false, true, false, false, false}, false},
        {"client, client-to-server, with authority", {false, true, true, true, false}, true},
        {"client, client-to-server, without authority", {false, true, true, false, false}, false},
        {"server only, server-to-client", {true, false, false, false, false}, true},
        {"server only, client-to-server, a client has authority", {true, false, true, false, true}, false},
        {"server only, client-to-server, nobody has authority", {true, false, true, false, false}, true},
        {"neither side: not spawned", {false, false, true, false, false}, true},
    };
    for (const Case& c : cases) {
        // With client-to-server, the third and fourth rows differ only in the last flag: once some
        // other client has authority the host stops simulating, and while nobody has it the host
        // keeps the body moving.
        EXPECT_EQ(ZetNetworkRigidbodyUnreliable2D::SimulatesHere(c.side), c.simulates) << c.peer;
    }
}

// Each test gets its own fixture object, and so a newly started host.
class SyncedBody : public ::testing::Test {
protected:
    SyncedBody() { stage.StartHost(); }

    // A synchronised box falling freely, kinematic in its template when asked.
    ZetNetworkRigidbodyUnreliable2D& Box(bool kinematic = false) {
        engine::GameObject& object = engine::GameObject::Create("Box");
        object.AddComponent<engine::NetworkIdentity>();
        object.AddComponent<engine::Rigidbody2D>().setIsKinematic(kinematic);
        object.AddComponent<engine::BoxCollider2D>();
        auto& sync = object.AddComponent<ZetNetworkRigidbodyUnreliable2D>();
        // Under server-to-client the host would simulate whoever owns the body, so the ownership
        // tests need this direction. Box() does not spawn: the caller picks the owner.
        sync.m_syncDirection = engine::SyncDirection::ClientToServer;
        return sync;
    }
    static engine::Rigidbody2D& Body(const ZetNetworkRigidbodyUnreliable2D& sync) {
        return *sync.GetComponent<engine::Rigidbody2D>();
    }

    HostStage stage;
};

TEST_F(SyncedBody, OnAHostANewBodyIsGivenToTheHostsOwnClientAndSimulatedThere) {
    ZetNetworkRigidbodyUnreliable2D& sync = Box();
    stage.Spawn(sync.gameObject());
    EXPECT_EQ(sync.connectionToClient(), &HostStage::LocalConnection());
    EXPECT_TRUE(sync.isOwned());
    stage.RunFrames(5);
    EXPECT_TRUE(sync.owned());
    EXPECT_FALSE(Body(sync).isKinematic());
    EXPECT_LT(Body(sync).velocity().y, -0.5f) << "it falls";
}

TEST_F(SyncedBody, ABodyAnotherClientMovesIsAKinematicFollowerAtRestAndGetsItsFlagBackWhenTheServerStops) {
    // Declared first because the spawned object is given its address; it stays alive until after
    // the shutdown below.
    RemoteOwner remote;
    ZetNetworkRigidbodyUnreliable2D& follower = Box();
    ZetNetworkRigidbodyUnreliable2D& alwaysKinematic = Box(true);
    // Names the remote as owner, which makes this host the "another client has authority" row of
    // the table above.
    ASSERT_TRUE(engine::NetworkServer::Get().Spawn(follower.gameObject(), &remote));
    stage.Spawn(alwaysKinematic.gameObject());
    engine::Rigidbody2D& followerBody = Body(follower);
    // A sideways speed that gravity would not remove, so the zero read after the frames shows that
    // following cleared it.
    followerBody.setVelocity({3.0f, 0.0f});
    stage.RunFrames(3);
    EXPECT_FALSE(follower.owned());
    EXPECT_TRUE(followerBody.isKinematic());
    EXPECT_EQ(followerBody.velocity(), engine::Vector2()) << "a follower rests between snapshots";
    EXPECT_TRUE(alwaysKinematic.owned());
    EXPECT_TRUE(Body(alwaysKinematic).isKinematic()) << "kinematic in its template, kinematic when simulated";

    // No frame runs between the shutdown and the check, so the flag has to be restored during the
    // shutdown itself.
    engine::NetworkServer::Get().Shutdown();
    EXPECT_FALSE(followerBody.isKinematic()) << "the template's flag is back";
}

TEST_F(SyncedBody, ATeleportPutsTheBodyThereAtOnceWithItsRotationInOneTurn) {
    ZetNetworkRigidbodyUnreliable2D& sync = Box();
    stage.Spawn(sync.gameObject());
    sync.Teleport({4.0f, 5.0f, 0.0f});
    EXPECT_EQ(Body(sync).position(), engine::Vector2(4.0f, 5.0f)) << "before any physics step";
    // -90 degrees is the same angle as 270, the form in which the body reports it; the tolerance
    // allows for float rounding.
    sync.Teleport({-1.0f, 2.0f, 0.0f}, -90.0f);
    EXPECT_EQ(Body(sync).position(), engine::Vector2(-1.0f, 2.0f));
    EXPECT_NEAR(Body(sync).rotation(), 270.0f, 1e-3f);
}

TEST(ZetNetworkRigidbodyUnreliable2DSetUp, ATargetWithoutABodyIsReportedAndLeftAlone) {
    HostStage stage;
    // Opened before the component is added, so the error is caught whether it is logged on adding
    // or in the first frames.
    const engine::CaptureLogSink::Scope log;
    engine::GameObject& object = engine::GameObject::Create("Bodiless");
    object.AddComponent<ZetNetworkRigidbodyUnreliable2D>();
    stage.RunFrames(2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ZetNetworkRigidbodyUnreliable2D on Bodiless"));
}

} // namespace
