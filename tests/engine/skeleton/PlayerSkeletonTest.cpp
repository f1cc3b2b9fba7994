// The player's skeleton as the game ships it: assets/skeletons/player.json with the baked art.

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {
namespace {

// Base names; the skeleton has to hold each of them a second time with "_Item" appended.
constexpr const char* MOVEMENT_ANIMATIONS[] = {"Edle", "StopRun",  "Run",   "Fall",
                                               "Jump", "WallJump", "Slide", "SecondJump"};
// Base names of the animations played as loops. Loops strips the "_Item" ending before it searches
// here, so the carrying forms need no entries.
constexpr const char* LOOPING[] = {"Edle", "Run", "Fall", "Slide"};
// A catalogue list and the prefix that turns its part names into skin names: "kid" in "heads"
// becomes "head_kid". The order of the rows is also the order of CatalogueSkinNames, which the
// skins picture relies on.
constexpr const char* PART_PREFIXES[][2] = {{"heads", "head_"}, {"bodies", "body_"}, {"legs", "legs_"}};

std::shared_ptr<const SkeletonData> LoadPlayer() {
    return SkeletonData::Load("skeletons/player");
}

// The catalogue's part names, each with the prefix of its skin.
std::vector<std::string> CatalogueSkinNames() {
    const auto text = Resources::LoadText("catalogues/skins");
    EXPECT_TRUE(text);
    // If the catalogue did not load, an empty object is parsed instead, and at() below throws for
    // the absent list, so the test cannot pass with no names.
    const auto catalogue = nlohmann::json::parse(text ? text->text : "{}");
    std::vector<std::string> names;
    for (const auto& [list, prefix] : PART_PREFIXES) {
        for (const auto& part : catalogue.at(list)) {
            names.push_back(prefix + part.at("name").get<std::string>());
        }
    }
    return names;
}

bool Loops(std::string_view name) {
    // Without "_Item" find returns npos and substr keeps the whole name, so "Run" and "Run_Item"
    // get the same answer.
    const std::string_view plain = name.substr(0, name.find("_Item"));
    return std::ranges::find(LOOPING, plain) != std::end(LOOPING);
}

TEST(PlayerSkeleton, LoadsWithoutFaultsWithTheBonesTheGameUses) {
    const CaptureLogSink::Scope capture;
    const auto data = LoadPlayer();
    ASSERT_TRUE(data) << "build engine_skeleton_player_art first";
    // The message after << is evaluated when the check fails, and then there is at least one
    // record, so front() is valid.
    EXPECT_EQ(capture->records().size(), 0u) << capture->records().front().message;
    for (const char* bone : {"root", "hip", "body", "head", "arm_front", "arm_back", "hand_front",
                             "hand_back", "leg_front", "leg_back", "carry", "backbone"}) {
        EXPECT_NE(data->FindBone(bone), nullptr) << bone;
    }
    ASSERT_TRUE(data->atlas());
    EXPECT_LE(data->atlas()->width(), 1024) << "one modest texture for the whole wardrobe";
}

TEST(PlayerSkeleton, HasASkinForEveryPartOfTheSkinCatalogue) {
    const auto data = LoadPlayer();
    ASSERT_TRUE(data);
    for (const std::string& name : CatalogueSkinNames()) {
        const auto skin = data->FindSkin(name);
        ASSERT_TRUE(skin) << name;
        EXPECT_FALSE(skin->Empty()) << name;
    }
}

TEST(PlayerSkeleton, HasEveryMovementAnimationPlainAndCarryingWithAStepAtEachFootContact) {
    const auto data = LoadPlayer();
    ASSERT_TRUE(data);
    for (const char* plain : MOVEMENT_ANIMATIONS) {
        for (const std::string& name : {std::string(plain), std::string(plain) + "_Item"}) {
            const Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration(), 0.0f) << name;
        }
    }
    for (const char* name : {"Run", "Run_Item"}) {
        AnimationState state(std::make_shared<AnimationStateData>(data));
        std::vector<std::string> steps;
        const auto stepping = state.OnEvent.Add(
            [&](AnimationState&, int, const AnimationEvent& event) { steps.push_back(event.stringValue); });
        state.SetAnimation(0, name, true);
        const float cycle = data->FindAnimation(name)->duration();
        // Two cycles are played, with 1e-3 s of slack so that rounding adds no frame at the end.
        // With two foot contacts a cycle this gives four steps.
        for (float time = 0.0f; time < 2.0f * cycle - 1e-3f; time += 1.0f / 60.0f) {
            // Update alone raises the events; no skeleton is needed and Apply is not called.
            state.Update(1.0f / 60.0f);
        }
        EXPECT_EQ(steps, (std::vector<std::string>{"front", "back", "front", "back"})) << name;
    }
}

TEST(PlayerSkeleton, EdleQueuedAfterStopRunStartsAQuarterSecondLaterAndFadesIn) {
    const auto data = LoadPlayer();
    ASSERT_TRUE(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    state.SetAnimation(0, "StopRun", false);
    state.AddAnimation(0, "Edle", true, 0.25f);
    for (int frame = 0; frame < 14; ++frame) {
        state.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(state.GetCurrent(0)->animation().name(), "StopRun") << "0.233 s";
    // The fifteenth frame lands almost exactly on the 0.25 s delay, where rounding could decide
    // either way. The checks therefore stand at 14 frames (0.233 s) and 16 frames (0.267 s).
    state.Update(1.0f / 60.0f);
    state.Update(1.0f / 60.0f);
    const TrackEntry* edle = state.GetCurrent(0);
    EXPECT_EQ(edle->animation().name(), "Edle") << "0.267 s";
    ASSERT_NE(edle->mixingFrom(), nullptr);
    EXPECT_EQ(edle->mixingFrom()->animation().name(), "StopRun") << "the stop fades into the idle";
}

// Renders pictures of the character into the build folder, one sheet per animation (eight moments of
// it from left to right, with a crate on the carry bone for the "_Item" forms and a wall for the slides)
// and one of the skins, and checks that every figure drew.
class PlayerPictures : public ::testing::Test {
protected:
    static constexpr int FIGURES = 8;
    // World units between neighbouring figures. Eight of them take 8 * 1.2 = 9.6 units, exactly
    // the width the camera shows, so changing either number means changing the view as well.
    static constexpr float SPACING = 1.2f;

    PlayerPictures() {
        // The engine takes ownership of the render system; m_system merely refers to it.
        m_system =
            &m_engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(1440, 240)));
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.setTag(Camera::MAIN_CAMERA_TAG);
        cameraObject.transform().setPosition({0, 0.6f, -10});
        m_camera = &cameraObject.AddComponent<Camera>();
        // This is half the height of the view. The view is 1.6 units high and, at 1440 by 240
        // pixels, six times as wide: 9.6 units. Around the camera's y of 0.6 it shows -0.2 to 1.4.
        m_camera->setOrthographicSize(0.8f);
        m_camera->setBackgroundColor(SKY);

        GameObject& ground = GameObject::Create("Ground");
        ground.transform().setPosition({0, -0.1f, 0});
        // The white square is 0.64 units wide at its default scale, so dividing by 0.64 lets the
        // wanted size be written in units: 20 by 0.2.
        ground.transform().setLocalScale({20.0f / 0.64f, 0.2f / 0.64f, 1});
        Block(ground, GRASS);

        m_data = LoadPlayer();
        const std::string look[] = {"head_kid", "body_shirt", "legs_sneakers"};
        for (int i = 0; i < FIGURES; ++i) {
            GameObject& figure = GameObject::Create("figure");
            figure.transform().setPosition({X(i), 0, 0});
            auto& animation = figure.AddComponent<SkeletonAnimation>();
            animation.Initialize(m_data);
            animation.SetSkin(m_data->ComposeSkin("uno", look));
            m_figures.push_back(&animation);

            GameObject& crate = GameObject::Create("crate");
            auto& crateSprite = crate.AddComponent<SpriteRenderer>();
            // At 64 / 0.34 pixels per unit the 64 pixel square becomes a crate 0.34 units wide.
            crateSprite.setSprite(Sprite::Load("debug/white_square", {0.5f, 0.5f}, 64.0f / 0.34f));
            crateSprite.setColor(CRATE);
            crateSprite.setSortingOrder(1);
            auto& follower = crate.AddComponent<BoneFollower>();
            follower.setSkeletonRenderer(&animation);
            follower.setBoneName("carry");
            m_crates.push_back(&crate);

            // Where a wall stands when the character fills the player's 0.8 unit wide body at 1.3 times
            // its size.
            GameObject& wall = GameObject::Create("wall");
            // Half of the 0.8 unit body is 0.4, and 0.4 / 1.3 is about 0.31, the distance to the
            // wall's near face. The further 0.1 is half the wall's thickness of 0.2.
            wall.transform().setPosition({X(i) + 0.31f + 0.1f, 0.7f, 0});
            wall.transform().setLocalScale({0.2f / 0.64f, 1.4f / 0.64f, 1});
            Block(wall, WALL);
            m_walls.push_back(&wall);
        }
        // With time standing still, the frame that Picture runs does not move the animations on,
        // so the moment chosen by Pose is the one drawn.
        Time::setTimeScale(0.0f);
    }
    // The time scale is static and outlives the fixture, so it must be set back or later tests in
    // the process would stand still.
    ~PlayerPictures() override { Time::setTimeScale(1.0f); }

    static void Block(GameObject& object, Color color) {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.setSprite(Sprite::Load("debug/white_square"));
        sprite.setColor(color);
    }

    // Centres the row on x 0: figure 0 stands at -3.5 * 1.2 = -4.2 and figure 7 at 4.2.
    static float X(int figure) { return (static_cast<float>(figure) - (FIGURES - 1) / 2.0f) * SPACING; }

    // Poses figure i at `time` seconds into the animation.
    void Pose(int figure, const std::string& name, float time) {
        AnimationState& state = m_figures[static_cast<std::size_t>(figure)]->state();
        // Without clearing, SetAnimation would fade from the pose before, and the picture would
        // show a blend of two animations.
        state.ClearTracks();
        state.SetAnimation(0, name, Loops(name));
        // One long step from 0 to the wanted time. The skeleton is not touched here; the frame run
        // in Picture brings the pose to the screen.
        state.Update(time);
    }

    // Draws the figures into build/player_<name>.png and checks that each of them drew.
    void Picture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(ZET_BINARY_DIR) / ("player_" + name + ".png");
        // The request has to come before RunFrame, as the frame drawn next is the one written to
        // the file.
        m_system->RequestScreenshot(file);
        m_engine.RunFrame(1.0f / 60.0f);
        const Image frame = m_system->device().ReadFrame();
        // The background is converted to 8-bit channels, as in the frame read back, so unpainted
        // pixels compare equal.
        const Color32 sky = Color32::From(SKY);
        for (int figure = 0; figure < FIGURES; ++figure) {
            int drawn = 0;
            // Samples about 63 rows of 30 points around each figure, some 1,900 in all, and more
            // than 300 must differ from the sky. The window ends 0.3 units to each side, short of
            // the wall's face at 0.31 and of the neighbours 1.2 units away, so neither can pass
            // for the figure.
            for (float y = 0.05f; y < 1.3f; y += 0.02f) {
                for (float dx = -0.3f; dx < 0.3f; dx += 0.02f) {
                    // Sampling in world units instead of pixels keeps the count comparable when
                    // the camera is zoomed out for the phone-sized picture.
                    const Vector2 pixel = m_camera->view().worldToTarget().Apply({X(figure) + dx, y});
                    drawn += frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) != sky ? 1 : 0;
                }
            }
            EXPECT_GT(drawn, 300) << name << ", figure " << figure;
        }
        EXPECT_TRUE(std::filesystem::exists(file));
    }

    static constexpr Color SKY{0.494f, 0.784f, 0.941f, 1.0f};
    static constexpr Color GRASS{0.373f, 0.698f, 0.298f, 1.0f};
    static constexpr Color CRATE{0.91f, 0.64f, 0.24f, 1.0f};
    static constexpr Color WALL{0.42f, 0.48f, 0.6f, 1.0f};

    // The engine is declared first and so destroyed last. The raw pointers below own nothing and
    // are valid while the engine keeps their objects alive.
    HeadlessEngine m_engine;
    RenderSystem* m_system = nullptr;
    Camera* m_camera = nullptr;
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<SkeletonAnimation*> m_figures;
    std::vector<GameObject*> m_crates;
    std::vector<GameObject*> m_walls;
};

TEST_F(PlayerPictures, EveryAnimationDrawsTheWholeCharacter) {
    ASSERT_TRUE(m_data);
    for (const Animation& animation : m_data->animations()) {
        const bool carrying = animation.name().ends_with("_Item");
        for (int figure = 0; figure < FIGURES; ++figure) {
            m_crates[static_cast<std::size_t>(figure)]->SetActive(carrying);
            m_walls[static_cast<std::size_t>(figure)]->SetActive(animation.name().starts_with("Slide"));
            // In a loop the end looks like the start, so the figures stand at 0, 1/8 up to 7/8 of
            // the duration. A single play divides by 7 instead, which puts the last figure on the
            // final pose.
            const float share =
                static_cast<float>(figure) / (Loops(animation.name()) ? FIGURES : FIGURES - 1);
            Pose(figure, animation.name(), share * animation.duration());
        }
        Picture(animation.name());
    }
}

TEST_F(PlayerPictures, EverySkinOfTheCatalogueDrawsOnTheCharacter) {
    ASSERT_TRUE(m_data);
    const std::vector<std::string> names = CatalogueSkinNames();
    // The names are all heads, then all bodies, then all legs. Splitting them into thirds requires
    // the three catalogue lists to be equally long.
    const std::size_t parts = names.size() / 3;
    for (int figure = 0; figure < FIGURES; ++figure) {
        m_crates[static_cast<std::size_t>(figure)]->SetActive(false);
        m_walls[static_cast<std::size_t>(figure)]->SetActive(false);
        // Wraps around when there are fewer parts than figures, so the index stays inside each
        // third.
        const auto index = static_cast<std::size_t>(figure) % parts;
        // From figure 6 on the legs are taken one part further along. With six parts a list,
        // figure 6 would have head 0, body 0 and legs 1, and so would not repeat figure 0.
        const std::string look[] = {names[index], names[parts + index],
                                    names[2 * parts + (index + figure / 6) % parts]};
        m_figures[static_cast<std::size_t>(figure)]->SetSkin(m_data->ComposeSkin("uno", look));
        Pose(figure, "Edle", 0.0f);
    }
    Picture("skins");
    // About as large as a phone shows the character: 60 pixels a world unit.
    m_camera->setOrthographicSize(2.0f);
    // The poses and skins stay as they are; just the view changes, and the same world points are
    // checked again at the lower resolution.
    Picture("skins_phone");
}

} // namespace
} // namespace engine
