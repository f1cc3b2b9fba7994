#include "game/world/WorldTemplates.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/audio/AudioRegistrer.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/effects/BlastEffect.hpp"
#include "game/effects/SpriteShadow.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/enemies/effects/WeaponEffects.hpp"
#include "game/enemies/weapons/ExplosionWeapon.hpp"
#include "game/enemies/weapons/SelfWeaponDestroy.hpp"
#include "game/network/ZetNetworkRigidbodyUnreliable2D.hpp"
#include "game/world/health/DamageDealer.hpp"
#include "game/world/items/BasicItem.hpp"
#include "game/world/items/BombFuse.hpp"
#include "game/world/items/BombItem.hpp"
#include "game/world/items/ItemSounds.hpp"
#include "game/world/items/MineItem.hpp"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;

// The art is drawn at 256 pixels per world unit (assets/art/world/generate.py).
constexpr float ART_PPU = 256.0f;
// Items draw over the level and behind the characters (10); the spikes with the level.
constexpr int ITEM_SORTING_ORDER = 6;
constexpr int SPIKES_SORTING_ORDER = 2;
// Items fall a little slower than the players (5.8), so a throw hangs in the air a moment.
constexpr float ITEM_GRAVITY_SCALE = 3.0f;
// A blast: damage and push radii (world units), the push at the centre (impulse), and who is hurt,
// shields and is pushed.
constexpr float BLAST_RADIUS = 2.5f;
constexpr float PUSH_RADIUS = 5.0f;
constexpr float PUSH_FORCE = 12.0f;
constexpr int BLAST_MASK = (1 << PLAYER_LAYER) | (1 << ENEMY_LAYER) | (1 << ITEM_LAYER);
constexpr int SHIELD_MASK = 1 << GROUND_LAYER;
constexpr int PUSH_MASK = (1 << PLAYER_LAYER) | (1 << ITEM_LAYER);
const Color SIGNAL_OFF{1.0f, 1.0f, 1.0f, 0.0f};

// The sprite of the art piece `name`, its pivot a fraction of the picture from the bottom-left.
std::shared_ptr<const engine::Sprite> Art(const char* name, Vector2 pivot = {0.5f, 0.5f}) {
    return engine::Sprite::Load(std::string("world/") + name, pivot, ART_PPU);
}

engine::SpriteRenderer& AddPicture(engine::GameObject& object, const char* art, Vector2 pivot, int order) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.setSprite(Art(art, pivot));
    picture.setSortingOrder(order);
    return picture;
}

// The networked body every item shares: a simulated body on the item layer, moved by the peer that
// has authority over it and followed elsewhere, and its picture.
engine::Rigidbody2D& AddItemBody(engine::GameObject& root, const char* art, Vector2 pivot, float mass) {
    NameGameLayers();
    root.setLayer(ITEM_LAYER);
    root.AddComponent<engine::NetworkIdentity>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(ITEM_GRAVITY_SCALE);
    body.setMass(mass);
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    root.AddComponent<ZetNetworkRigidbodyUnreliable2D>().m_syncDirection =
        engine::SyncDirection::ClientToServer;
    AddPicture(root, art, pivot, ITEM_SORTING_ORDER);
    return body;
}

engine::AudioSource& AddSource(engine::GameObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    object.AddComponent<Kelp::Audio::AudioRegistrer>();
    return source;
}

void AddSounds(engine::GameObject& root, bool throwable) {
    auto& sounds = root.AddComponent<ItemSounds>();
    sounds.m_takeSound = engine::AudioSystem::Clip("pick_up");
    if (throwable) {
        sounds.m_throwSound = engine::AudioSystem::Clip("throw");
    }
}

// What bombs and mines share: a one-shot behaviour firing a blast that removes the object.
ExplosionWeapon& AddOneShotBlast(engine::GameObject& root, int damage) {
    root.AddComponent<StaticOneShotAI>();
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = damage;
    dealer.m_damageType = DamageType::Explosive;
    auto& weapon = root.AddComponent<ExplosionWeapon>();
    weapon.m_explodeRadius = BLAST_RADIUS;
    weapon.m_explosionMask = BLAST_MASK;
    weapon.m_obstacleMask = SHIELD_MASK;
    weapon.m_repulsionRadius = PUSH_RADIUS;
    weapon.m_repulsionForce = PUSH_FORCE;
    weapon.m_repulsionMask = PUSH_MASK;
    root.AddComponent<SelfWeaponDestroy>();
    auto& effects = root.AddComponent<WeaponEffects>();
    effects.m_fireParticle = BlastEffect::Add(root);
    effects.m_instantiateParticles = true;
    return weapon;
}

// A small sprite at `position` (local units) that a signal colours, starting in its inactive colour.
Signal& AddSignal(engine::GameObject& root, const char* name, const char* art, Vector2 position, Color on,
                  Color off) {
    engine::GameObject& lamp = engine::GameObject::Create(name, &root.transform());
    lamp.transform().setLocalPosition(position);
    auto& signal = root.AddComponent<Signal>();
    signal.m_spriteRenderer = AddPicture(lamp, art, {0.5f, 0.5f}, ITEM_SORTING_ORDER + 1);
    signal.m_activate = on;
    signal.m_deactivate = off;
    signal.Deactivate();
    return signal;
}

void BuildCrate(engine::GameObject& root) {
    AddItemBody(root, "crate", {0.5f, 0.5f}, 1.0f);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize({0.72f, 0.72f});
    box.setFriction(0.6f);
    root.AddComponent<SpriteShadow>();
    auto& crate = root.AddComponent<BasicItem>();
    // Held out in front, its near side at the hands.
    crate.m_offset = {0.16f, 0.06f};
    AddSource(root);
    AddSounds(root, false);
}

void BuildBall(engine::GameObject& root) {
    AddItemBody(root, "ball", {0.5f, 0.5f}, 0.5f);
    auto& circle = root.AddComponent<engine::CircleCollider2D>();
    circle.setRadius(0.24f);
    circle.setBounciness(0.6f);
    auto& ball = root.AddComponent<ThrowableItem>();
    ball.m_itemType = ItemType::Usable;
    ball.m_isUsable = true;
    ball.m_throwVelocity = {9.0f, 7.0f};
    AddSource(root);
    AddSounds(root, true);
}

void BuildBomb(engine::GameObject& root) {
    // The picture's body centre, a fraction of it from the bottom-left (the fuse reaches up right).
    constexpr Vector2 BODY_CENTRE{0.3826f, 0.3826f};
    constexpr Vector2 FUSE_TIP{0.227f, 0.423f};
    // It slides to rest instead of rolling off, fuse up, near where it lands.
    AddItemBody(root, "bomb", BODY_CENTRE, 0.8f).setFreezeRotation(true);
    auto& circle = root.AddComponent<engine::CircleCollider2D>();
    circle.setRadius(0.26f);
    circle.setFriction(0.8f);
    root.AddComponent<SpriteShadow>();
    auto& bomb = root.AddComponent<BombItem>();
    bomb.m_itemType = ItemType::Usable;
    bomb.m_isUsable = true;
    bomb.m_throwVelocity = {5.5f, 6.0f};
    bomb.m_offset = {0.04f, 0.02f};
    AddOneShotBlast(root, 1);
    AddSignal(root, "Spark", "bomb_spark", FUSE_TIP, Color::FromHex("#FFC93C"), SIGNAL_OFF);
    root.AddComponent<SpriteSwitcher>().m_sprite = Art("bomb_lit", BODY_CENTRE);
    auto& fuse = AddSource(root);
    fuse.setClip(engine::AudioSystem::Clip("fuse"));
    fuse.setLoop(true);
    root.AddComponent<BombFuse>();
    AddSounds(root, true);
}

void BuildMine(engine::GameObject& root) {
    // The picture's base sits on the object's origin's line; the body is 0.8 by 0.4 units.
    constexpr Vector2 PIVOT{0.5f, 0.3f};
    AddItemBody(root, "mine", PIVOT, 1.2f);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize({0.74f, 0.3f});
    box.setOffset({0.0f, 0.03f});
    box.setFriction(0.8f);
    root.AddComponent<SpriteShadow>();
    auto& mine = root.AddComponent<MineItem>();
    mine.m_offset = {0.22f, 0.0f};
    mine.m_targetMask = 1 << ENEMY_LAYER;
    mine.m_friendlySprite = Art("mine_friendly", PIVOT);
    auto& detector = root.AddComponent<CircleDetector>();
    detector.m_radius = 1.3f;
    detector.m_targetMask = 1 << PLAYER_LAYER;
    detector.m_obstacleMask = SHIELD_MASK;
    // One second between seeing a player and the blast: time to pick it up.
    AddOneShotBlast(root, 2).m_activationDelay = 1.0f;
    AddSignal(root, "Light", "mine_light", {0.0f, 0.21f}, Color::FromHex("#FFC93C"),
              Color::FromHex("#E5484D"));
    root.AddComponent<SpriteSwitcher>().m_sprite = Art("mine_triggered", PIVOT);
    AddSource(root);
    AddSounds(root, false);
}

void BuildSpikes(engine::GameObject& root) {
    AddPicture(root, "spikes", {0.5f, 0.0f}, SPIKES_SORTING_ORDER);
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize({0.9f, 0.36f});
    trigger.setOffset({0.0f, 0.2f});
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = SPIKES_DAMAGE;
    dealer.m_reactToTrigger = true;
}

} // namespace

void RegisterWorldTemplates() {
    NameGameLayers();
    engine::Resources::RegisterTemplate(std::string(CRATE_TEMPLATE), BuildCrate);
    engine::Resources::RegisterTemplate(std::string(BALL_TEMPLATE), BuildBall);
    engine::Resources::RegisterTemplate(std::string(BOMB_TEMPLATE), BuildBomb);
    engine::Resources::RegisterTemplate(std::string(MINE_TEMPLATE), BuildMine);
    engine::Resources::RegisterTemplate(std::string(SPIKES_TEMPLATE), BuildSpikes);
}
