/*
 * Checks how bones turn local values into world positions, how slots choose their attachments and
 * how skins are combined, all on the fixture's skeleton without an engine or frames. A change to a
 * bone's local values or to the flip needs UpdateWorldTransform before world positions are read.
 * Slots need no such step: a new skin or the setup pose shows at once in their attachments.
 */
#include "engine/skeleton/Skeleton.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "tests/engine/skeleton/SkeletonFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(Skeleton, BoneWorldTransformsComposeDownTheHierarchy) {
    Skeleton skeleton(test::LoadTestSkeleton());
    // A new skeleton already has the world transforms of its setup pose, so no update comes first.
    // The same pointer is read again after each later update.
    const Bone* hand = skeleton.FindBone("hand");
    ASSERT_NE(hand, nullptr);
    ExpectNear(skeleton.FindBone("arm")->worldPosition(), {1, 1}, "arm in the setup pose");
    ExpectNear(hand->worldPosition(), {1, 1.5f}, "the hand along the arm turned up");
    EXPECT_NEAR(hand->worldRotation(), 90.0f, 1e-4f);

    Bone& hip = *skeleton.FindBone("hip");
    // The arm's offset (1, 0) becomes (0, 1), which puts the arm at (0, 2) pointing left, and the
    // hand 0.5 further at (-0.5, 2). As 180 and -180 degrees are one direction, the sign is
    // dropped below.
    hip.local().rotation = 90.0f;
    skeleton.UpdateWorldTransform();
    ExpectNear(hand->worldPosition(), {-0.5f, 2}, "a turn of the hip carries arm and hand");
    EXPECT_NEAR(std::abs(hand->worldRotation()), 180.0f, 1e-4f);

    hip.local().rotation = 0.0f;
    // Moves the arm from x = 1 to 2. The hand's 0.5 runs upward, across the scaled axis, and keeps
    // its length.
    hip.local().scaleX = 2.0f;
    skeleton.UpdateWorldTransform();
    ExpectNear(hand->worldPosition(), {2, 1.5f}, "the hip's scale stretches its children's offsets");

    // Takes the scale off again; with it the flip would give x = -2.
    skeleton.SetBonesToSetupPose();
    skeleton.setFlipX(true);
    skeleton.UpdateWorldTransform();
    ExpectNear(hand->worldPosition(), {-1, 1.5f}, "a flip mirrors about the origin");
    ExpectNear(hand->LocalToWorld({0.1f, 0}), {-1, 1.6f}, "bone space follows the mirrored bone");
    EXPECT_EQ(skeleton.FindBone("tail"), nullptr);
}

TEST(Skeleton, SlotsShowTheCurrentSkinThenTheDefaultSkin) {
    const auto data = test::LoadTestSkeleton();
    Skeleton skeleton(data);
    EXPECT_FALSE(skeleton.FindSlot("head")->attachment()) << "no skin files a head in the default skin";
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment()->name(), "eyes_open");

    skeleton.SetSkin(data->FindSkin("head_square"));
    EXPECT_EQ(skeleton.FindSlot("head")->attachment()->imageName(), "test/head_square");
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment()->imageName(), "test/arm") << "from the default skin";

    // Empties the slot by hand, so that the setup pose has to look its attachment up again in the
    // skin now worn.
    skeleton.FindSlot("head")->setAttachment(nullptr);
    skeleton.SetSlotsToSetupPose();
    EXPECT_TRUE(skeleton.FindSlot("head")->attachment()) << "the setup pose brings it back";
}

TEST(Skin, ComposedSkinsHoldEveryPartLaterPartsOverEarlierOnes) {
    const auto data = test::LoadTestSkeleton();
    const std::string parts[] = {"head_round", "body_hooded"};
    const auto composed = data->ComposeSkin("uno", parts);
    EXPECT_EQ(composed->name(), "uno");
    // Slot 0 is the body and slot 1 the head. body_hooded files under both, so the order of the
    // parts decides who wins slot 1.
    EXPECT_EQ(composed->GetAttachment(0, "body")->imageName(), "test/body_hooded");
    EXPECT_EQ(composed->GetAttachment(1, "head")->imageName(), "test/hood")
        << "the hood replaces the round head";

    const std::string reversed[] = {"body_hooded", "head_round"};
    EXPECT_EQ(data->ComposeSkin("uno", reversed)->GetAttachment(1, "head")->imageName(), "test/head_round");
    EXPECT_EQ(data->FindSkin("head_round")->GetAttachment(0, "body"), nullptr)
        << "composing leaves the part skins as they were";
}

TEST(Skin, APartNameTheSkeletonLacksFallsBackToThatPartsFirstSkin) {
    const auto data = test::LoadTestSkeleton();
    const CaptureLogSink::Scope capture;
    // Two of these names do not exist. The head has another skin to fall back to, while the legs
    // have none and add nothing, and the composed skin is still built from the rest.
    const std::string parts[] = {"head_triangle", "body_red", "legs_long"};
    const auto composed = data->ComposeSkin("uno", parts);
    EXPECT_EQ(composed->GetAttachment(1, "head")->imageName(), "test/head_round") << "the first head skin";
    EXPECT_EQ(composed->GetAttachment(0, "body")->imageName(), "test/body_red");
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "has no skin 'head_triangle'; using 'head_round'"));
    EXPECT_TRUE(
        capture->Contains(LogLevel::Warning, "has no skin 'legs_long' and no other skin of its part"));
    EXPECT_EQ(capture->Count(LogLevel::Error), 0);

    // Drops the two warnings from above, which would otherwise be counted below.
    capture->Clear();
    EXPECT_EQ(data->FindPartSkin("body_red"), data->FindSkin("body_red"));
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0) << "a skin that exists needs no fallback";
}

} // namespace
} // namespace engine
