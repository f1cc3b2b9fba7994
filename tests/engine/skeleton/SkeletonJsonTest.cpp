/*
 * Loads skeletons from JSON text and checks the data read, the packed atlas and the errors logged.
 * The good file comes from the fixture and is compared field by field. The broken ones start from
 * BaseFile, get one fault each, are turned back into text and go through the same loader. They are
 * then animated for half a second, so that a fault which spreads to the sound parts shows up as a
 * wrong quad count or bone position. The log capture has to be open before a load, or its messages
 * would be missed.
 */
#include "engine/skeleton/SkeletonJson.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/Texture.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonQuads.hpp"
#include "tests/engine/skeleton/SkeletonFixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace engine {
namespace {

using nlohmann::json;

TEST(SkeletonJson, ReadsBonesSlotsSkinsEventsAnimationsAndMixes) {
    const CaptureLogSink::Scope capture;
    const auto data = test::LoadTestSkeleton();
    ASSERT_TRUE(data);
    // The body and head slots name attachments that the default skin lacks and the part skins
    // hold. That is no fault, so it must not be logged.
    EXPECT_EQ(capture->Count(LogLevel::Error), 0);
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0);

    ASSERT_EQ(data->bones().size(), 4u);
    const BoneData* arm = data->FindBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->index, 2);
    // Bones refer to each other by their index in file order: root 0, hip 1, arm 2, hand 3. A
    // parent of -1 marks the root.
    EXPECT_EQ(arm->parent, data->FindBone("hip")->index);
    EXPECT_FLOAT_EQ(arm->setup.x, 1.0f);
    EXPECT_FLOAT_EQ(arm->setup.rotation, 90.0f);
    EXPECT_FLOAT_EQ(arm->setup.scaleX, 1.0f) << "missing fields take their defaults";
    EXPECT_FLOAT_EQ(arm->length, 0.5f);
    EXPECT_EQ(data->bones().front().parent, -1);

    ASSERT_EQ(data->slots().size(), 4u);
    EXPECT_EQ(data->slots()[3].name, "eyes");
    EXPECT_EQ(data->slots()[3].bone, 1);
    EXPECT_EQ(data->slots()[3].attachmentName, "eyes_open");
    EXPECT_FLOAT_EQ(data->slots()[3].color.r, 1.0f);
    // The last two digits of #ff000080 are the alpha: 0x80 is 128 of 255, about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(data->slots()[3].color.a, 0.5f, 0.01f);

    ASSERT_EQ(data->skins().size(), 5u);
    EXPECT_EQ(data->skins()[1]->name(), "head_round") << "skins keep their file order";
    ASSERT_NE(data->defaultSkin(), nullptr);
    // Attachments are filed by slot index and name. This one is not in the setup pose and is first
    // shown by a key of Wave, yet it needs its atlas region from the start.
    const auto eyes = data->defaultSkin()->GetAttachment(3, "eyes_closed");
    ASSERT_TRUE(eyes);
    EXPECT_EQ(eyes->imageName(), "test/eyes_closed");
    EXPECT_FLOAT_EQ(eyes->placement().size.y, 0.02f);
    EXPECT_TRUE(eyes->hasRegion());

    const EventData* step = data->FindEvent("Step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->intValue, 1);
    EXPECT_EQ(step->stringValue, "left");

    ASSERT_EQ(data->animations().size(), 3u);
    EXPECT_FLOAT_EQ(data->FindAnimation("Wave")->duration(), 1.0f) << "given in the file";
    EXPECT_FLOAT_EQ(data->FindAnimation("Stand")->duration(), 0.5f) << "the last key's time";
    EXPECT_FLOAT_EQ(data->defaultMix(), 0.2f);
    ASSERT_EQ(data->mixes().size(), 1u);
    EXPECT_EQ(data->mixes()[0].to, "Stand");
}

TEST(SkeletonJson, PacksEveryImageOnceIntoOneAtlas) {
    const auto data = test::LoadTestSkeleton();
    ASSERT_TRUE(data->atlas());
    EXPECT_EQ(data->atlas()->width(), 256) << "the smallest sheet holds eight 4x4 images";
    const auto round = data->FindSkin("head_round")->GetAttachment(1, "head");
    const auto square = data->FindSkin("head_square")->GetAttachment(1, "head");
    // Comparing u alone also expects the two images to lie in different columns; stacked one above
    // the other they would fail here.
    EXPECT_NE(round->u0(), square->u0()) << "different images get different regions";
    // Texture coordinates run from 0 to 1 across the sheet, so multiplying by 256 gives pixels.
    EXPECT_NEAR((round->u1() - round->u0()) * 256.0f, 4.0f, 1e-4f);
    EXPECT_NEAR((round->v1() - round->v0()) * 256.0f, 4.0f, 1e-4f);
    // One pixel in from the corner keeps the sample inside the 4x4 image even if the cast rounds
    // down to the pixel before it.
    EXPECT_EQ(data->atlas()->pixels().At(static_cast<int>(round->u0() * 256.0f) + 1,
                                         static_cast<int>(round->v0() * 256.0f) + 1),
              (Color32{255, 255, 255, 255}));
}

TEST(SkeletonJson, TextThatIsNoJsonObjectGivesNone) {
    const CaptureLogSink::Scope capture;
    // The empty, cut-off and malformed texts do not parse, while the list and the string are valid
    // JSON but no objects. Both kinds give null and one error each.
    for (const char* text : {"", "{", "[1, 2]", "\"player\"", "{\"bones\": [}"}) {
        EXPECT_FALSE(test::LoadTestSkeleton(text)) << text;
    }
    EXPECT_EQ(capture->Count(LogLevel::Error, "Skeleton 'test': is not a JSON object"), 5);
}

// A skeleton with one good slot on a bone that the "Move" animation slides 2 units to the right.
json BaseFile() {
    // This must load without an error of its own, since the test allows one per case. The good
    // slot's quad is what has to survive the added fault.
    return json::parse(R"({
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}],
      "slots": [{"name": "good", "bone": "body", "attachment": "good"}],
      "skins": [{"name": "default", "attachments": {"good": {"good": {"width": 1, "height": 1}}}}],
      "events": {"Step": {}},
      "animations": {"Move": {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2}]}}}}
    })");
}

// Files no attachment in a skin, so a case whose new slot should draw has to add that itself.
void AddSlot(json& file, const char* name, const char* bone, const char* attachment) {
    file["slots"].push_back({{"name", name}, {"bone", bone}, {"attachment", attachment}});
}

// The error is matched as part of a logged message. The drawn count is taken at 0.5 s: 1 for the
// good slot, plus what the case adds that can still draw.
struct BrokenFile {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* error;
    std::size_t drawn;
};

TEST(SkeletonJson, FaultsAreLoggedByNameAndTheRestStillDraws) {
    const BrokenFile cases[] = {
        {"bone with a missing parent",
         [](json& f) {
             // The bone is kept despite its unknown parent, so the slot on it draws a second quad.
             f["bones"].push_back({{"name", "tail"}, {"parent", "ghost"}});
             AddSlot(f, "tail", "tail", "good");
             f["skins"][0]["attachments"]["tail"] = {{"good", {{"width", 1}}}};
         },
         "bone 'tail' names a missing parent 'ghost'", 2},
        {"slot on a missing bone", [](json& f) { AddSlot(f, "hat", "ghost", "good"); },
         "slot 'hat' names a missing bone 'ghost'", 1},
        {"skin filing under a missing slot",
         [](json& f) {
             f["skins"][0]["attachments"]["ghost"] = {{"good", {{"width", 1}}}};
         },
         "skin 'default' names a missing slot 'ghost'", 1},
        {"slot showing a missing attachment", [](json& f) { AddSlot(f, "hat", "body", "ghost"); },
         "slot 'hat' shows a missing attachment 'ghost'", 1},
        {"attachment with a missing image",
         [](json& f) {
             // The attachment is filed but its image fails to load. With one error allowed, the
             // slot must not be reported again for having nothing to show.
             AddSlot(f, "hat", "body", "hat");
             f["skins"][0]["attachments"]["hat"] = {{"hat", {{"image", "missing/hat"}}}};
         },
         "image 'missing/hat' could not be loaded", 1},
        {"animation naming a missing bone",
         [](json& f) {
             // The extra braces make a list of one key. With one pair fewer, nlohmann would read
             // the time and angle pairs as a single object.
             f["animations"]["Move"]["bones"]["ghost"] = {{"rotate", {{{"time", 0}, {"angle", 5}}}}};
         },
         "animation 'Move' names a missing bone 'ghost'", 1},
        {"animation naming a missing slot",
         [](json& f) {
             f["animations"]["Move"]["slots"]["ghost"] = {{"attachment", {{{"time", 0}, {"name", "good"}}}}};
         },
         "animation 'Move' names a missing slot 'ghost'", 1},
        {"animation naming a missing attachment",
         [](json& f) {
             // At time 0 this key would be in force when the quads are counted. The good slot
             // still draws, so the key is left out rather than emptying the slot.
             f["animations"]["Move"]["slots"]["good"] = {{"attachment", {{{"time", 0}, {"name", "ghost"}}}}};
         },
         "animation 'Move' slot 'good' names a missing attachment 'ghost'", 1},
        {"animation naming a missing event",
         [](json& f) {
             f["animations"]["Move"]["events"] = {{{"time", 0}, {"name", "Jump"}}};
         },
         "animation 'Move' names a missing event 'Jump'", 1},
        {"unknown timeline",
         [](json& f) {
             // Placed beside translate on the same bone, to show that one unknown timeline does
             // not take its neighbour with it.
             f["animations"]["Move"]["bones"]["body"]["shear"] = json::array({{{"time", 0}}});
         },
         "'shear' should be a list of keys of rotate, translate or scale", 1},
        {"field of the wrong type", [](json& f) { f["bones"][1]["rotation"] = "a lot"; },
         "bone 'body': 'rotation' should be a finite number", 1},
        {"bad curve",
         [](json& f) { f["animations"]["Move"]["bones"]["body"]["translate"][0]["curve"] = "bouncy"; },
         "'curve' should be", 1},
        {"curve handle past a float",
         [](json& f) {
             // 1e39 fits a double but exceeds the largest float, about 3.4e38, and would become
             // infinite when narrowed, so a check for a finite double would not catch it.
             f["animations"]["Move"]["bones"]["body"]["translate"][0]["curve"] = json::array({0, 1e39, 1, 1});
         },
         "'curve' should be", 1},
        {"bad colour", [](json& f) { f["slots"][0]["color"] = "red"; }, "'color' should be a colour", 1},
    };
    for (const BrokenFile& broken : cases) {
        // A new file and a new capture for each case keep faults and error counts from adding up.
        json file = BaseFile();
        broken.breakIt(file);
        const CaptureLogSink::Scope capture;
        const auto data = test::LoadTestSkeleton(file.dump());
        ASSERT_TRUE(data) << broken.what;
        EXPECT_TRUE(capture->Contains(LogLevel::Error, broken.error))
            << broken.what << ": expected an error holding \"" << broken.error << "\"";
        // One fault must not set off follow-up errors. The slot on a missing bone tests this well,
        // because no skin files its attachment either.
        EXPECT_EQ(capture->Count(LogLevel::Error), 1) << broken.what;

        Skeleton skeleton(data);
        AnimationState state(std::make_shared<AnimationStateData>(data));
        ASSERT_TRUE(state.SetAnimation(0, "Move", false)) << broken.what;
        state.Update(0.5f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        EXPECT_EQ(SkeletonQuads::Count(skeleton), broken.drawn) << broken.what;
        // Halfway from 0 to 2 is 1. This holds for the refused curves too, so a key with a bad
        // curve has to move evenly, as if it had none.
        EXPECT_FLOAT_EQ(skeleton.FindBone("body")->worldPosition().x, 1.0f)
            << broken.what << ": the good timeline still plays";
    }
}

} // namespace
} // namespace engine
