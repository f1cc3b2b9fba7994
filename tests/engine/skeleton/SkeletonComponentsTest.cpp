/*
 * Puts the skeleton components on game objects in a headless engine and checks what they draw,
 * pose and report. MakeCharacter gives an object a SkeletonAnimation built from the shared test
 * skeleton, and RunFrame moves time on by FRAME, so that bones are posed and followers moved
 * before a test reads them back. Drawing needs no frames: the corners of the quads are collected
 * straight from a draw list. Expected positions follow from the setup pose, with the arm at (1, 1)
 * pointing up and the hand at (1, 1.5), shifted by the object's position.
 */
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/skeleton/SkeletonFixture.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Seconds of game time in a frame: 25 frames make 0.5 s and 15 frames make 0.3 s.
constexpr float FRAME = 0.02f;

class SkeletonComponentsTest : public ::testing::Test {
protected:
    // Initialize has to follow AddComponent, because a renderer is not valid until it has been
    // given skeleton data.
    SkeletonAnimation& MakeCharacter(Vector3 position = {}) {
        GameObject& object = GameObject::Create("character");
        object.transform().setPosition(position);
        auto& animation = object.AddComponent<SkeletonAnimation>();
        animation.Initialize(m_data);
        return animation;
    }

    // The corners of every quad drawn, in drawing order.
    static std::vector<Vector2> DrawnCorners(const Renderer& renderer) {
        // The renderer's own bounds serve as the area to draw, so the whole skeleton lies within
        // it. Zero batches pass as well and give an empty list, so the size must be known before a
        // quad is indexed.
        DrawList drawList;
        renderer.Draw(drawList, renderer.worldBounds());
        std::vector<Vector2> corners;
        int batches = 0;
        drawList.ForEachBatch({}, [&](const DrawBatch& batch) {
            ++batches;
            for (const Vertex& vertex : batch.vertices) {
                corners.push_back({vertex.x, vertex.y});
            }
        });
        EXPECT_LE(batches, 1) << "a skeleton draws in one batch";
        return corners;
    }

    // The first and third of a quad's four corners lie opposite each other, so their midpoint is
    // the centre however the quad is turned or mirrored. Quad 1 reads corners 4 and 6.
    static Vector2 QuadCentre(const std::vector<Vector2>& corners, std::size_t quad) {
        return (corners[quad * 4] + corners[quad * 4 + 2]) * 0.5f;
    }

    HeadlessEngine m_engine;
    std::shared_ptr<const SkeletonData> m_data = test::LoadTestSkeleton();
};

TEST_F(SkeletonComponentsTest, DrawsTheSlotsInDrawOrderWhereTheObjectIsAndMirrorsByFlip) {
    SkeletonAnimation& character = MakeCharacter({10, 0, 0});
    auto corners = DrawnCorners(character);
    ASSERT_EQ(corners.size(), 8u) << "the default skin holds only the arm and the eyes";
    // The arm image sits 0.25 along a bone that points up from (1, 1), so its centre is (1, 1.25),
    // or (11, 1.25) with the object at x = 10.
    EXPECT_NEAR(QuadCentre(corners, 0).x, 11.0f, 1e-4f) << "the arm, turned up from (1, 1)";
    EXPECT_NEAR(QuadCentre(corners, 0).y, 1.25f, 1e-4f);
    EXPECT_NEAR(QuadCentre(corners, 1).y, 1.5f, 1e-4f) << "the eyes come last, in front";

    const std::string parts[] = {"head_round", "body_red"};
    // With a head and a body added, four slots give 16 corners, and the arm moves from quad 0 to
    // quad 2.
    character.SetSkin(m_data->ComposeSkin("uno", parts));
    corners = DrawnCorners(character);
    ASSERT_EQ(corners.size(), 16u);
    EXPECT_NEAR(corners[1].x - corners[0].x, 0.8f, 1e-4f) << "the body first, 0.8 wide";

    character.setFlipX(true);
    corners = DrawnCorners(character);
    EXPECT_NEAR(QuadCentre(corners, 2).x, 9.0f, 1e-4f) << "the arm mirrored about the object's origin";
    // The arm is 0.1 thick and stands upright, so it reaches 0.05 past x = 9, while the body, 0.8
    // wide around x = 10, ends at 9.6.
    EXPECT_NEAR(character.worldBounds().min.x, 9.0f - 0.05f, 1e-4f)
        << "the mirrored arm reaches furthest left";
}

TEST_F(SkeletonComponentsTest, ValidOnceBuiltAndRebuildNotifiesOnEveryNewSkeletonOrSkin) {
    GameObject& object = GameObject::Create("character");
    auto& renderer = object.AddComponent<SkeletonRenderer>();
    EXPECT_FALSE(renderer.valid());
    EXPECT_TRUE(renderer.worldBounds().empty()) << "nothing to draw before it is built";
    int rebuilds = 0;
    const auto rebuilding = renderer.OnRebuild.Add([&](SkeletonRenderer&) { ++rebuilds; });

    renderer.Initialize(m_data, "head_square");
    EXPECT_TRUE(renderer.valid());
    EXPECT_EQ(renderer.skeleton()->skin()->name(), "head_square");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(renderer.SetSkin("body_red"));
    EXPECT_EQ(rebuilds, 2);

    const CaptureLogSink::Scope capture;
    // The listener is told even though the fallback, body_red, was already worn. No skin shares a
    // part with cape, so that call fails and the count stays at 3.
    EXPECT_TRUE(renderer.SetSkin("body_sparkly")) << "falls back to the first body";
    EXPECT_EQ(renderer.skeleton()->skin()->name(), "body_red");
    EXPECT_FALSE(renderer.SetSkin("cape"));
    EXPECT_EQ(rebuilds, 3);
    renderer.Initialize(nullptr);
    EXPECT_FALSE(renderer.valid());
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "SkeletonRenderer needs skeleton data"));
}

TEST_F(SkeletonComponentsTest, AnimatesOnGameTimeAndKeepsStateListenersAcrossRebuilds) {
    SkeletonAnimation& character = MakeCharacter();
    int steps = 0;
    const auto stepping = character.state().OnEvent.Add(
        [&](AnimationState&, int, const AnimationEvent& event) { steps += event.name() == "Step" ? 1 : 0; });
    character.state().SetAnimation(0, "Wave", true);
    for (int frame = 0; frame < 25; ++frame) {
        m_engine.RunFrame(FRAME);
    }
    EXPECT_NEAR(character.state().GetCurrent(0)->trackTime(), 0.5f, 1e-4f);
    // Half of Wave adds 45 degrees to the setup's 90, so x is 1 + 0.5 * cos(135) = 0.646. The
    // hip's key at 0.5 s changes y alone, so x does not depend on whether the summed frame times
    // have quite reached it.
    EXPECT_NEAR(character.skeleton()->FindBone("hand")->worldPosition().x, 1.0f - 0.5f * 0.7071f, 1e-3f)
        << "posed and world transforms updated: the arm turned 45 degrees past straight up";
    // The Step keys sit at 0.25 and 0.75 s, and the track has passed just the first.
    EXPECT_EQ(steps, 1);

    Time::setTimeScale(0.0f);
    m_engine.RunFrame(FRAME);
    EXPECT_NEAR(character.state().GetCurrent(0)->trackTime(), 0.5f, 1e-4f) << "game time stands still";
    // Without this the frames after the rebuild would not advance the track either.
    Time::setTimeScale(1.0f);

    character.Initialize(m_data);
    EXPECT_EQ(character.state().GetCurrent(0), nullptr) << "a new skeleton starts with empty tracks";
    character.state().SetAnimation(0, "Wave", true);
    // 0.3 s passes the Step key at 0.25 s once more. The listener was added before the rebuild and
    // is not added again.
    for (int frame = 0; frame < 15; ++frame) {
        m_engine.RunFrame(FRAME);
    }
    EXPECT_EQ(steps, 2) << "the listener still hears the state";
}

TEST_F(SkeletonComponentsTest, BoneFollowerStaysOnItsBoneAndFindsItAgainAfterARebuild) {
    SkeletonAnimation& character = MakeCharacter({2, 3, 0});
    GameObject& item = GameObject::Create("item");
    item.transform().setPosition({0, 0, 5});
    auto& follower = item.AddComponent<BoneFollower>();
    follower.setSkeletonRenderer(&character);
    follower.setBoneName("hand");
    follower.setFollowBoneRotation(true);

    m_engine.RunFrame(FRAME);
    EXPECT_TRUE(follower.valid());
    EXPECT_NEAR(item.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(item.transform().position().y, 4.5f, 1e-4f);
    EXPECT_FLOAT_EQ(item.transform().position().z, 5.0f) << "keeps its own depth";
    EXPECT_NEAR(item.transform().rotation(), 90.0f, 1e-3f);

    // The hand's offset of 1 now counts to the left, 2 - 1 = 1. Mirroring in x leaves an upward
    // direction unchanged, so the angle stays at 90.
    character.transform().setLocalScale({-1, 1, 1});
    m_engine.RunFrame(FRAME);
    EXPECT_NEAR(item.transform().position().x, 1.0f, 1e-4f) << "a mirrored character carries it along";
    EXPECT_NEAR(item.transform().rotation(), 90.0f, 1e-3f) << "straight up stays straight up";

    // The follower finds the new bone during the next frame, so it is not valid between the
    // rebuild and that frame.
    character.Initialize(m_data);
    EXPECT_FALSE(follower.valid()) << "the old bone is gone with the old skeleton";
    m_engine.RunFrame(FRAME);
    EXPECT_TRUE(follower.valid());

    const CaptureLogSink::Scope capture;
    follower.setBoneName("tail");
    for (int frame = 0; frame < 3; ++frame) {
        m_engine.RunFrame(FRAME);
    }
    EXPECT_EQ(capture->Count(LogLevel::Error, "Bone not found: tail"), 1) << "reported once per lookup";
    EXPECT_NEAR(item.transform().position().x, 1.0f, 1e-4f) << "left where it was";
}

} // namespace
} // namespace engine
