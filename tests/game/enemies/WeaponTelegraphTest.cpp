#include "game/enemies/looks/WeaponTelegraph.hpp"

#include "EnemyStage.hpp"

#include "engine/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The wind-up shows on the host's own client, which hears of the arm delay from the server: the
// body blinks to the flash colour and back and grows while the weapon arms, and is as it was once
// the shot is taken.
TEST(WeaponTelegraph, TheBodyBlinksAndSwellsWhileTheWeaponArmsAndIsItselfAgainAtTheShot) {
    EnemyStage stage;
    engine::GameObject& enemy = EnemyStage::Body("Enemy", {0.0f, 0.0f});
    enemy.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    engine::GameObject& picture = engine::GameObject::Create("Body", &enemy.transform());
    auto& body = picture.AddComponent<engine::SpriteRenderer>();
    auto& weapon = enemy.AddComponent<CountingWeapon>();
    weapon.m_activationDelay = 0.5f;
    auto& telegraph = enemy.AddComponent<WeaponTelegraph>();
    telegraph.m_body = body;
    telegraph.m_swell = 0.2f;
    stage.Activate(enemy);
    stage.RunFrames(2);

    weapon.ServerFire();
    std::set<bool> lit;
    float largest = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {
        stage.RunFrame();
        ASSERT_EQ(weapon.shots, 0) << "still arming at frame " << frame;
        EXPECT_TRUE(telegraph.IsWindingUp());
        lit.insert(body.color() == telegraph.m_flashColor);
        largest = std::max(largest, picture.transform().localScale().x);
    }
    EXPECT_EQ(lit, (std::set<bool>{false, true})) << "it blinks";
    EXPECT_GT(largest, 1.1f) << "and swells";
    EXPECT_LE(largest, 1.2f);

    stage.RunFrames(10);
    EXPECT_EQ(weapon.shots, 1);
    EXPECT_FALSE(telegraph.IsWindingUp());
    EXPECT_EQ(body.color(), engine::Color::white());
    EXPECT_FLOAT_EQ(picture.transform().localScale().x, 1.0f);
}
