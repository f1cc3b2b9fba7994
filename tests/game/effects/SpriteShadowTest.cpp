/*
 * Checks the drop shadows of single sprites: a dark, see-through copy made as a child of the
 * sprite's object and drawn one step behind it. AddSprite sets up the source renderer, a shadow
 * component is added, and one frame later the test can read the copy through shadow().
 * SpriteShadow is checked for what it copies, EnemyShadow for staying on the same side when the
 * object's scale flips. The last test covers an object with no sprite renderer.
 */
#include "EffectsFixture.hpp"

#include "game/effects/EnemyShadow.hpp"
#include "game/effects/SpriteShadow.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace {

class SpriteShadowTest : public EffectsFixture {
protected:
    engine::SpriteRenderer& AddSprite(const char* name, engine::Vector3 position) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().setPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.setSprite(m_square);
        renderer.setSortingLayerName("Foreground");
        renderer.setSortingOrder(5);
        return renderer;
    }

    // Kept as a member so the tests can compare pointers and tell this sprite from another that
    // looks the same.
    std::shared_ptr<const engine::Sprite> m_square = Square();
};

TEST_F(SpriteShadowTest, ADarkCopyOfTheSpriteBehindItDownAndRight) {
    engine::SpriteRenderer& crate = AddSprite("Crate", {2.0f, 1.0f, 0.0f});
    crate.setFlipX(true);
    SpriteShadow& shadowMaker = crate.gameObject().AddComponent<SpriteShadow>();
    Frames(1);
    const engine::SpriteRenderer* shadow = shadowMaker.shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->gameObject().name(), "Crate_shadow");
    EXPECT_EQ(shadow->transform().parent(), &crate.transform());
    EXPECT_EQ(shadow->transform().localPosition(), (engine::Vector3{0.15f, -0.15f, 0.0f}));
    EXPECT_EQ(shadow->sprite(), m_square);
    EXPECT_TRUE(shadow->flipX());
    EXPECT_EQ(shadow->sortingLayerName(), "Foreground");
    // One below the sprite's own order of 5, within the same sorting layer.
    EXPECT_EQ(shadow->sortingOrder(), 4);
    EXPECT_EQ(shadow->color(), (engine::Color{0.0f, 0.0f, 0.0f, 0.25f}));

    // Square() makes a new sprite with the same picture. The shadow still holds the first one
    // afterwards, and no second child appears.
    crate.setSprite(Square()); // taken once
    Frames(1);
    EXPECT_EQ(shadow->sprite(), m_square);
    EXPECT_EQ(crate.transform().childCount(), 1);
}

// Enemies turn round by their x scale; the shadow stays right of the sprite on the screen, its own
// scale stays 1 and it follows a y scale.
TEST_F(SpriteShadowTest, AnEnemyShadowStaysOnTheSameScreenSideWhicheverWayTheEnemyFaces) {
    struct Case {
        engine::Vector3 scale;
        engine::Vector2 worldOffset;
    };
    engine::SpriteRenderer& enemy = AddSprite("Turret", {5.0f, 3.0f, 0.0f});
    // The enemy already faces the mirrored way when the shadow is made, so the shadow cannot rely
    // on starting from a positive scale.
    enemy.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    EnemyShadow& shadowMaker = enemy.gameObject().AddComponent<EnemyShadow>();
    Frames(1);
    ASSERT_NE(shadowMaker.shadow(), nullptr);
    const engine::Transform& shadow = shadowMaker.shadow()->transform();
    EXPECT_EQ(shadow.localScale(), engine::Vector3::one());
    EXPECT_EQ(shadowMaker.shadow()->sortingOrder(), 4);

    // The parent's scale multiplies the child's local offset. At x scale -1 the local x has to be
    // -0.15 to land 0.15 to the right, and at y scale -1 the local y has to be +0.15 to land
    // below. The size of the scale still counts: at 2 the shadow lies 0.15 * 2 = 0.3 away.
    for (const Case& c : {Case{{-1, 1, 1}, {0.15f, -0.15f}}, Case{{1, 1, 1}, {0.15f, -0.15f}},
                          Case{{-1, -1, 1}, {0.15f, -0.15f}}, Case{{2, 1, 1}, {0.3f, -0.15f}}}) {
        SCOPED_TRACE(c.scale.x);
        enemy.transform().setLocalScale(c.scale);
        // The shadow corrects its offset during a frame, so the position is read only after one
        // has run.
        Frames(1);
        // 5 and 3 are the enemy's own position, which leaves the offset in world units.
        EXPECT_NEAR(shadow.position().x - 5.0f, c.worldOffset.x, 1e-5f);
        EXPECT_NEAR(shadow.position().y - 3.0f, c.worldOffset.y, 1e-5f);
    }
}

TEST_F(SpriteShadowTest, WithoutASpriteItReportsTheMissingCompanionAndMakesNothing) {
    // Has to be in place before the component is added, or an error logged early would be missed.
    engine::CaptureLogSink::Scope capture;
    engine::GameObject& empty = engine::GameObject::Create("Empty");
    EnemyShadow& shadowMaker = empty.AddComponent<EnemyShadow>();
    Frames(2);
    EXPECT_TRUE(
        capture->Contains(engine::LogLevel::Error, "Ожидается компонент типа engine::SpriteRenderer"));
    EXPECT_EQ(shadowMaker.shadow(), nullptr);
    EXPECT_EQ(empty.transform().childCount(), 0);
}

} // namespace
