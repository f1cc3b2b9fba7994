#include "game/enemies/EnemyTemplates.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/audio/AudioRegistrer.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/effects/BlastEffect.hpp"
#include "game/effects/EnemyShadow.hpp"
#include "game/effects/ParticleBursts.hpp"
#include "game/enemies/AutoDestroy.hpp"
#include "game/enemies/EnemyDeath.hpp"
#include "game/enemies/ais/ActiveTurretAI.hpp"
#include "game/enemies/ais/FrogAI.hpp"
#include "game/enemies/ais/RunAI.hpp"
#include "game/enemies/ais/StandOnShootAI.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/ais/TurretAI.hpp"
#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/detectors/FieldDetector.hpp"
#include "game/enemies/detectors/LineDetector.hpp"
#include "game/enemies/detectors/RayDetector.hpp"
#include "game/enemies/effects/HealthEffects.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/enemies/effects/WeaponEffects.hpp"
#include "game/enemies/hazards/HomingMissile.hpp"
#include "game/enemies/hazards/Laser.hpp"
#include "game/enemies/looks/AirborneSprite.hpp"
#include "game/enemies/looks/WeaponTelegraph.hpp"
#include "game/enemies/movements/BasicMovement.hpp"
#include "game/enemies/movements/GravityPillow.hpp"
#include "game/enemies/sounds/LaserPairSounds.hpp"
#include "game/enemies/sounds/WeaponSounds.hpp"
#include "game/enemies/weapons/ExplosionWeapon.hpp"
#include "game/enemies/weapons/HorizontalBasicWeapon.hpp"
#include "game/enemies/weapons/ImpulseWeapon.hpp"
#include "game/enemies/weapons/LaserPairWeapon.hpp"
#include "game/enemies/weapons/MissileWeapon.hpp"
#include "game/enemies/weapons/MultiLaserWeapon.hpp"
#include "game/enemies/weapons/NullWeapon.hpp"
#include "game/enemies/weapons/SelfWeaponDestroy.hpp"
#include "game/network/ZetNetworkRigidbodyUnreliable2D.hpp"
#include "game/world/health/DamageDealer.hpp"
#include "game/world/health/Health.hpp"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;

constexpr std::string_view BULLET_TEMPLATE = "EnemyBullet";
constexpr std::string_view SHELL_TEMPLATE = "Shell";
constexpr std::string_view MISSILE_TEMPLATE = "HomingMissile";
constexpr std::string_view LASER_BEAM_TEMPLATE = "LaserBeam";

// The art is drawn at 256 pixels per world unit (assets/art/enemies/generate.py).
constexpr float ART_PPU = 256.0f;
// Enemies draw over the items (6) and behind the characters (10); their lamps and shots over them.
constexpr int ENEMY_SORTING_ORDER = 8;
constexpr int LAMP_SORTING_ORDER = 9;
constexpr int SHOT_SORTING_ORDER = 12;
constexpr int GROUND_MASK = 1 << GROUND_LAYER;
constexpr int PLAYER_MASK = 1 << PLAYER_LAYER;
// The enemies' walkers fall like the items (the players fall at 5.8), so a leap hangs a moment.
constexpr float WALKER_GRAVITY_SCALE = 3.0f;
// The lamp: grey while nothing is seen, red while a player is.
const Color LAMP_OFF = Color::FromHex("#7D8BA0");
const Color LAMP_ON = Color::FromHex("#E5484D");
const Color DANGER = Color::FromHex("#E5484D");
const Color DANGER_LIGHT = Color::FromHex("#F07A7E");
const Color ACCENT = Color::FromHex("#FFC93C");
// The floor is half a tile under an enemy's origin, the tile's centre, where a level puts the object.
constexpr float FLOOR_UNDER = -0.5f;
// Height from the floor to the ceiling post of a laser: a passage three tiles high.
constexpr float GATE_HEIGHT = 3.0f;

std::shared_ptr<const engine::Sprite> Art(const char* name, Vector2 pivot = {0.5f, 0.5f}) {
    return engine::Sprite::Load(std::string("enemies/") + name, pivot, ART_PPU);
}

engine::SpriteRenderer& AddPicture(engine::GameObject& object, const char* art, Vector2 pivot, int order) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.setSprite(Art(art, pivot));
    picture.setSortingOrder(order);
    return picture;
}

// A child `name` at `position` (local units) showing `art`, with the enemies' drop shadow.
engine::SpriteRenderer& AddPart(engine::GameObject& root, const char* name, const char* art, Vector2 position,
                                Vector2 pivot = {0.5f, 0.5f}, int order = ENEMY_SORTING_ORDER) {
    engine::GameObject& part = engine::GameObject::Create(name, &root.transform());
    part.transform().setLocalPosition(position);
    auto& picture = AddPicture(part, art, pivot, order);
    part.AddComponent<EnemyShadow>();
    return picture;
}

engine::AudioSource& AddSource(engine::GameObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    object.AddComponent<Kelp::Audio::AudioRegistrer>();
    return source;
}

// The alert lamp at `position` that the enemy's signal tints.
void AddLamp(engine::GameObject& root, Vector2 position) {
    engine::GameObject& lamp = engine::GameObject::Create("Lamp", &root.transform());
    lamp.transform().setLocalPosition(position);
    lamp.transform().setLocalScale({0.6f, 0.6f, 1.0f});
    auto& signal = root.AddComponent<Signal>();
    signal.m_spriteRenderer = AddPicture(lamp, "lamp", {0.5f, 0.5f}, LAMP_SORTING_ORDER);
    signal.m_activate = LAMP_ON;
    signal.m_deactivate = LAMP_OFF;
    signal.Deactivate();
}

// A short burst of flat puffs in `colour` kept still under `root`, for the effects to copy.
engine::ParticleSystem& AddPuff(engine::GameObject& root, const char* name, int count, Color colour) {
    engine::GameObject& puff = engine::GameObject::Create(name, &root.transform());
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    particles.settings() = ParticleBursts::WorldBurst(count, {0.3f, 0.55f}, {1.5f, 4.0f}, {0.25f, 0.5f},
                                                      {colour, Color::white()});
    particles.settings().shape = {engine::ParticleShape::Type::Circle, 0.25f};
    particles.settings().drag = 4.0f;
    particles.settings().colorOverLifetime = {{}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    particles.settings().sprite = engine::Sprite::Load("effects/puff");
    particles.setSortingOrder(SHOT_SORTING_ORDER);
    return particles;
}

// What a player can take from every enemy: a health of `hits`, a red puff when hit, a burst when it
// dies (copied under the level root, as the enemy is removed), the death counted once per client.
void AddHealth(engine::GameObject& root, int hits) {
    auto& health = root.AddComponent<Health>();
    health.m_maxValue = hits;
    health.m_destroyOnDie = true;
    auto& effects = root.AddComponent<HealthEffects>();
    effects.m_damageAppliedParticle = AddPuff(root, "HitPuff", 8, DANGER_LIGHT);
    effects.m_diedParticle = BlastEffect::Add(root);
    effects.m_instantiateParticles = true;
    root.AddComponent<EnemyDeath>();
}

// The networked body of a moving enemy: simulated on the host and followed elsewhere, not turning,
// sliding along walls, on the enemy layer.
engine::Rigidbody2D& AddEnemyBody(engine::GameObject& root, float gravityScale, Vector2 size) {
    NameGameLayers();
    root.setLayer(ENEMY_LAYER);
    root.AddComponent<engine::NetworkIdentity>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(gravityScale);
    body.setFreezeRotation(true);
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    root.AddComponent<ZetNetworkRigidbodyUnreliable2D>();
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setFriction(0.0f);
    return body;
}

// An enemy that does not move: networked, on the enemy layer, with a solid block of `size`.
void AddStandingBody(engine::GameObject& root, Vector2 size, Vector2 offset) {
    NameGameLayers();
    root.setLayer(ENEMY_LAYER);
    root.AddComponent<engine::NetworkIdentity>();
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setOffset(offset);
}

// Walls `reach` ahead of a body `halfWidth` wide; the ground `depth` under its feet `halfHeight`
// below its centre, with the outer rays `feet` apart.
void AddSensors(engine::GameObject& root, float halfWidth, float reach, float halfHeight, float depth,
                float feet) {
    auto& wall = root.AddComponent<ForwardChecker>();
    wall.m_offset = {halfWidth, 0.0f};
    wall.m_rayLength = reach;
    wall.m_verticalSeparation = halfHeight;
    wall.m_collisionMask = GROUND_MASK;
    auto& ground = root.AddComponent<HorizontalChecker>();
    ground.m_offset = {0.0f, -halfHeight + 0.05f};
    ground.m_rayLength = depth;
    ground.m_horizontalSeparation = feet;
    ground.m_collisionMask = GROUND_MASK;
}

BasicMovement& AddMovement(engine::GameObject& root, float speed) {
    auto& movement = root.AddComponent<BasicMovement>();
    movement.m_speed = speed;
    return movement;
}

// The wind-up of a weapon with an arm delay: the body blinks and swells (by `swell` of its size) and
// the whine plays; the shot's own sound, if any, when it is taken.
void AddWindUp(engine::GameObject& root, engine::SpriteRenderer& body, const char* shotSound,
               float swell = 0.12f) {
    auto& telegraph = root.AddComponent<WeaponTelegraph>();
    telegraph.m_body = body;
    telegraph.m_swell = swell;
    AddSource(root);
    auto& sounds = root.AddComponent<WeaponSounds>();
    sounds.m_armingSound = engine::AudioSystem::Clip("enemy_windup");
    if (shotSound != nullptr) {
        sounds.m_activatedSound = engine::AudioSystem::Clip(shotSound);
    }
}

// Touching it hurts a player.
void AddContactDamage(engine::GameObject& root) {
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = 1;
    dealer.m_reactToCollision = true;
}

engine::Transform& AddMuzzle(engine::GameObject& root, Vector2 position) {
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &root.transform());
    muzzle.transform().setLocalPosition(position);
    return muzzle.transform();
}

void BuildFrog(engine::GameObject& root) {
    AddEnemyBody(root, WALKER_GRAVITY_SCALE, {0.7f, 0.5f});
    engine::SpriteRenderer& body = AddPart(root, "Body", "frog", {0.0f, 0.1f});
    AddSensors(root, 0.35f, 0.15f, 0.25f, 0.2f, 0.6f);
    AddMovement(root, 1.4f);
    auto& frog = root.AddComponent<FrogAI>();
    // It drops a tile, not two; it leaps over a step a tile high with two of headroom.
    frog.m_fallOffset = {0.55f, -0.2f};
    frog.m_fallDistance = 1.3f;
    frog.m_jumpForwardDistance = 0.7f;
    frog.m_jumpUppDistance = 1.6f;
    frog.m_layerMask = GROUND_MASK;
    auto& eye = root.AddComponent<FieldDetector>();
    eye.m_radius = 4.0f;
    eye.m_angle = 100.0f;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    auto& leap = root.AddComponent<ImpulseWeapon>();
    leap.m_impulse = {3.5f, 9.0f};
    leap.m_activationDelay = 0.3f;
    leap.m_reloadTime = 1.4f;
    AddWindUp(root, body, "frog_leap", -0.15f);
    auto& airborne = root.AddComponent<AirborneSprite>();
    airborne.m_body = body;
    airborne.m_airborne = Art("frog_leap");
    AddLamp(root, {0.0f, 0.5f});
    AddContactDamage(root);
    AddHealth(root, 1);
}

void BuildRunner(engine::GameObject& root) {
    AddEnemyBody(root, WALKER_GRAVITY_SCALE, {0.8f, 0.6f});
    AddPart(root, "Body", "runner", {0.0f, 0.07f});
    AddSensors(root, 0.4f, 0.15f, 0.3f, 0.2f, 0.7f);
    AddMovement(root, 2.0f);
    auto& runner = root.AddComponent<RunAI>();
    runner.m_walkSpeed = 1.6f;
    runner.m_runSpeed = 6.5f;
    runner.m_inertiaTime = 0.8f;
    auto& eye = root.AddComponent<RayDetector>();
    eye.m_direction = {1.0f, 0.0f};
    eye.m_length = 7.0f;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    // Its charge is its attack: the alarm and a cloud of dust as it sets off.
    root.AddComponent<NullWeapon>();
    AddSource(root);
    root.AddComponent<WeaponSounds>().m_activatedSound = engine::AudioSystem::Clip("enemy_alert");
    root.AddComponent<WeaponEffects>().m_fireParticle = AddPuff(root, "Dust", 10, Color::FromHex("#E8D6B8"));
    AddLamp(root, {-0.05f, 0.5f});
    AddContactDamage(root);
    AddHealth(root, 2);
}

void BuildHoverShooter(engine::GameObject& root) {
    // It floats about a unit over the floor: the pillow's rays reach 1.6 under its centre.
    AddEnemyBody(root, 1.0f, {0.8f, 0.5f});
    engine::SpriteRenderer& body = AddPart(root, "Body", "drone", {0.0f, 0.05f});
    AddSensors(root, 0.4f, 0.2f, 0.25f, 1.6f, 0.7f);
    root.AddComponent<GravityPillow>().m_repulsion = 0.55f;
    AddMovement(root, 1.2f);
    root.AddComponent<StandOnShootAI>().m_prepareDelay = 0.5f;
    auto& eye = root.AddComponent<FieldDetector>();
    eye.m_radius = 7.0f;
    eye.m_angle = 60.0f;
    eye.m_direction = -10.0f;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    auto& gun = root.AddComponent<HorizontalBasicWeapon>();
    gun.m_velocity = 7.0f;
    gun.m_bulletPfb = std::string(BULLET_TEMPLATE);
    gun.m_gun = AddMuzzle(root, {0.62f, -0.02f});
    gun.m_activationDelay = 0.3f;
    gun.m_reloadTime = 1.5f;
    AddWindUp(root, body, "shot");
    // The glow under it while it floats.
    engine::GameObject& glow = engine::GameObject::Create("Glow", &root.transform());
    glow.transform().setLocalPosition({0.0f, -0.35f, 0.0f});
    auto& particles = glow.AddComponent<engine::ParticleSystem>();
    particles.settings().startLifetime = {0.3f, 0.5f};
    particles.settings().startSpeed = {0.5f, 1.2f};
    particles.settings().startSize = {0.15f, 0.3f};
    particles.settings().startColor = {Color::FromHex("#8FE0EA"), Color::white()};
    particles.settings().rateOverTime = 14.0f;
    particles.settings().shape = {engine::ParticleShape::Type::Cone, 0.2f};
    particles.settings().startRotation = {180.0f};
    particles.settings().simulationSpace = engine::ParticleSpace::World;
    particles.settings().colorOverLifetime = {{}, {{0.0f, 0.8f}, {1.0f, 0.0f}}};
    particles.settings().sprite = engine::Sprite::Load("effects/puff");
    particles.setSortingOrder(ENEMY_SORTING_ORDER - 1);
    AddLamp(root, {-0.1f, 0.3f});
    AddHealth(root, 2);
}

void BuildTrap(engine::GameObject& root) {
    // The picture's base half a unit under the origin, on the floor.
    constexpr Vector2 PIVOT{0.5f, 0.909f};
    AddStandingBody(root, {0.75f, 0.5f}, {0.0f, -0.25f});
    engine::SpriteRenderer& body = AddPicture(root, "trap", PIVOT, ENEMY_SORTING_ORDER);
    root.AddComponent<SpriteSwitcher>().m_sprite = Art("trap_sprung", PIVOT);
    auto& eye = root.AddComponent<CircleDetector>();
    eye.m_radius = 1.6f;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    root.AddComponent<StaticOneShotAI>();
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = 2;
    dealer.m_damageType = DamageType::Explosive;
    auto& blast = root.AddComponent<ExplosionWeapon>();
    blast.m_activationDelay = 0.8f;
    blast.m_explodeRadius = 2.2f;
    blast.m_explosionMask = PLAYER_MASK | (1 << ENEMY_LAYER) | (1 << ITEM_LAYER);
    blast.m_obstacleMask = GROUND_MASK;
    blast.m_repulsionRadius = 4.0f;
    blast.m_repulsionForce = 10.0f;
    blast.m_repulsionMask = PLAYER_MASK | (1 << ITEM_LAYER);
    root.AddComponent<SelfWeaponDestroy>();
    auto& effects = root.AddComponent<WeaponEffects>();
    effects.m_fireParticle = BlastEffect::Add(root);
    effects.m_instantiateParticles = true;
    AddWindUp(root, body, "fuse", 0.0f);
    AddLamp(root, {0.0f, 0.12f});
}

// A bullet shooter standing still: the weapon, its wind-up and its lamp.
void AddGun(engine::GameObject& root, engine::SpriteRenderer& body, Vector2 muzzle, float reload) {
    auto& gun = root.AddComponent<HorizontalBasicWeapon>();
    gun.m_velocity = 8.0f;
    gun.m_bulletPfb = std::string(BULLET_TEMPLATE);
    gun.m_gun = AddMuzzle(root, muzzle);
    gun.m_activationDelay = 0.4f;
    gun.m_reloadTime = reload;
    AddWindUp(root, body, "shot", 0.0f);
}

void BuildTurret(engine::GameObject& root) {
    AddStandingBody(root, {0.85f, 0.45f}, {0.0f, -0.28f});
    engine::SpriteRenderer& barrel = AddPart(root, "Barrel", "turret_barrel", {0.35f, 0.05f});
    AddPart(root, "Base", "turret_base", {0.0f, -0.25f});
    root.AddComponent<TurretAI>();
    auto& eye = root.AddComponent<RayDetector>();
    eye.m_direction = {1.0f, 0.0f};
    eye.m_length = 9.0f;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    AddGun(root, barrel, {0.75f, 0.05f}, 1.2f);
    AddLamp(root, {-0.22f, 0.05f});
    AddHealth(root, 3);
}

// A missile weapon with a lamp and the launch's hiss after a wind-up: shoots `missile` from `gun`.
void AddLauncher(engine::GameObject& root, engine::SpriteRenderer& body, std::string_view missile,
                 engine::Transform& gun, float reload) {
    auto& launcher = root.AddComponent<MissileWeapon>();
    launcher.m_missilePfb = std::string(missile);
    launcher.m_gun = gun;
    launcher.m_activationDelay = 0.4f;
    launcher.m_reloadTime = reload;
    AddWindUp(root, body, "missile_launch", 0.0f);
}

CircleDetector& AddAllRoundEye(engine::GameObject& root, float radius) {
    auto& eye = root.AddComponent<CircleDetector>();
    eye.m_radius = radius;
    eye.m_targetMask = PLAYER_MASK;
    eye.m_obstacleMask = GROUND_MASK;
    return eye;
}

void BuildActiveTurret(engine::GameObject& root) {
    AddStandingBody(root, {0.85f, 0.5f}, {0.0f, -0.25f});
    engine::GameObject& pivot = engine::GameObject::Create("Gun", &root.transform());
    pivot.transform().setLocalPosition({0.0f, -0.05f, 0.0f});
    auto& gun = AddPicture(pivot, "gun", {0.5f, 0.15f}, ENEMY_SORTING_ORDER - 1);
    AddPart(root, "Dome", "dome", {0.0f, -0.23f});
    AddAllRoundEye(root, 7.0f);
    auto& turret = root.AddComponent<ActiveTurretAI>();
    turret.m_gun = pivot.transform();
    turret.m_rotationSpeed = 110.0f;
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &pivot.transform());
    muzzle.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    AddLauncher(root, gun, SHELL_TEMPLATE, muzzle.transform(), 1.6f);
    AddLamp(root, {0.0f, -0.4f});
    AddHealth(root, 3);
}

void BuildMissileLauncher(engine::GameObject& root) {
    AddStandingBody(root, {0.85f, 0.75f}, {0.0f, -0.12f});
    engine::SpriteRenderer& body = AddPart(root, "Body", "launcher", {0.0f, -0.1f});
    root.AddComponent<TurretAI>();
    AddAllRoundEye(root, 9.0f);
    AddLauncher(root, body, MISSILE_TEMPLATE, AddMuzzle(root, {0.0f, 0.45f}), 4.0f);
    AddLamp(root, {0.0f, 0.16f});
    AddHealth(root, 3);
}

// The beam's look: a red core line, world positions, drawn over the characters.
engine::LineRenderer& AddBeamLine(engine::GameObject& beam) {
    auto& line = beam.AddComponent<engine::LineRenderer>();
    line.setPositionCount(2);
    line.setStartWidth(0.14f);
    line.setEndWidth(0.14f);
    line.setStartColor(DANGER);
    line.setEndColor(DANGER_LIGHT);
    line.setSortingOrder(SHOT_SORTING_ORDER);
    return line;
}

// Sparks spraying from a beam's end, kept under `root` at `position`.
engine::ParticleSystem& AddSparkles(engine::GameObject& root, const char* name, Vector2 position) {
    engine::GameObject& end = engine::GameObject::Create(name, &root.transform());
    end.transform().setLocalPosition(position);
    auto& sparks = end.AddComponent<engine::ParticleSystem>();
    sparks.settings().startLifetime = {0.15f, 0.35f};
    sparks.settings().startSpeed = {1.5f, 4.0f};
    sparks.settings().startSize = {0.06f, 0.14f};
    sparks.settings().startColor = {ACCENT, Color::white()};
    sparks.settings().rateOverTime = 40.0f;
    sparks.settings().shape = {engine::ParticleShape::Type::Circle, 0.1f};
    sparks.settings().simulationSpace = engine::ParticleSpace::World;
    sparks.settings().blend = engine::BlendMode::Additive;
    sparks.setSortingOrder(SHOT_SORTING_ORDER + 1);
    return sparks;
}

// The laser gate's and laser's posts: a floor post on the floor looking up, and a ceiling post
// `height` above the floor looking down.
void AddPosts(engine::GameObject& root, float height) {
    AddPart(root, "FloorPost", "post", {0.0f, FLOOR_UNDER + 0.25f});
    engine::SpriteRenderer& top = AddPart(root, "CeilingPost", "post", {0.0f, FLOOR_UNDER + height - 0.25f});
    top.setFlipY(true);
}

void BuildLaserBeam(engine::GameObject& root) {
    root.AddComponent<engine::NetworkIdentity>();
    engine::GameObject& endA = engine::GameObject::Create("EndA", &root.transform());
    endA.transform().setLocalPosition({0.0f, FLOOR_UNDER + 0.4f, 0.0f});
    auto& glowA = AddPicture(endA, "emitter", {0.5f, 0.5f}, SHOT_SORTING_ORDER);
    engine::GameObject& endB = engine::GameObject::Create("EndB", &root.transform());
    endB.transform().setLocalPosition({0.0f, FLOOR_UNDER + GATE_HEIGHT - 0.4f, 0.0f});
    AddPicture(endB, "emitter", {0.5f, 0.5f}, SHOT_SORTING_ORDER);
    engine::GameObject& beam = engine::GameObject::Create("Beam", &root.transform());
    beam.setLayer(ENEMY_LAYER);
    auto& line = AddBeamLine(beam);
    auto& edge = beam.AddComponent<engine::EdgeCollider2D>();
    edge.setIsTrigger(true);
    auto& burn = beam.AddComponent<DamageDealer>();
    burn.m_damage = 1;
    burn.m_reactToTrigger = true;
    auto& weapon = root.AddComponent<LaserPairWeapon>();
    weapon.m_laserBody = line;
    weapon.m_edgeCollider2D = edge;
    weapon.m_endA = endA.transform();
    weapon.m_endB = endB.transform();
    weapon.m_endAParticle = AddSparkles(root, "SparksA", {0.0f, FLOOR_UNDER + 0.4f}).transform();
    weapon.m_endBParticle =
        AddSparkles(root, "SparksB", {0.0f, FLOOR_UNDER + GATE_HEIGHT - 0.4f}).transform();
    weapon.m_activationDelay = 0.6f;
    weapon.m_connectionTime = 1.0f;
    // The emitter blinks while the beam charges; the beam's own sounds come with its hum.
    AddWindUp(root, glowA, nullptr, 0.3f);
    auto& hum = root.AddComponent<LaserPairSounds>();
    hum.m_laserBody = beam.transform();
    hum.m_activatedSound = engine::AudioSystem::Clip("laser_zap");
    engine::AudioSource& loop = AddSource(beam);
    loop.setClip(engine::AudioSystem::Clip("laser_hum"));
    loop.setLoop(true);
    hum.m_audioSource = loop;
}

void BuildLaserGate(engine::GameObject& root) {
    root.setLayer(ENEMY_LAYER);
    root.AddComponent<engine::NetworkIdentity>();
    AddPosts(root, GATE_HEIGHT);
    root.AddComponent<TurretAI>();
    auto& line = root.AddComponent<LineDetector>();
    line.m_worldSpace = false;
    line.m_start = {0.0f, FLOOR_UNDER + 0.5f};
    line.m_end = {0.0f, FLOOR_UNDER + GATE_HEIGHT - 0.5f};
    line.m_targetMask = PLAYER_MASK;
    // Every step, as a running player crosses the line within a few; and a player standing on its
    // start counts, as the line then starts inside it.
    line.m_tickRate = 1;
    line.m_queriesStartInColliders = true;
    auto& weapon = root.AddComponent<MultiLaserWeapon>();
    weapon.m_weaponPfb = std::string(LASER_BEAM_TEMPLATE);
    weapon.m_reloadTime = 2.2f;
    AddLamp(root, {0.3f, FLOOR_UNDER + 0.3f});
}

void BuildLaser(engine::GameObject& root) {
    AddPosts(root, GATE_HEIGHT);
    engine::GameObject& beam = engine::GameObject::Create("Beam", &root.transform());
    beam.setLayer(ENEMY_LAYER);
    auto& line = AddBeamLine(beam);
    line.setUseWorldSpace(false);
    line.SetPosition(0, {0.0f, FLOOR_UNDER + 0.45f, 0.0f});
    line.SetPosition(1, {0.0f, FLOOR_UNDER + GATE_HEIGHT - 0.45f, 0.0f});
    auto& trigger = beam.AddComponent<engine::BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize({0.12f, GATE_HEIGHT - 0.9f});
    trigger.setOffset({0.0f, FLOOR_UNDER + GATE_HEIGHT * 0.5f});
    auto& burn = beam.AddComponent<DamageDealer>();
    burn.m_damage = 1;
    burn.m_reactToTrigger = true;
    auto& laser = root.AddComponent<Laser>();
    laser.m_laserRoot = beam;
    laser.m_sparkles = AddSparkles(beam, "Sparks", {0.0f, FLOOR_UNDER + 0.45f});
    laser.m_delay = 0.5f;
    laser.m_activeTime = 2.0f;
    laser.m_sleepTime = 1.5f;
    laser.m_activatedSound = engine::AudioSystem::Clip("laser_zap");
    engine::AudioSource& loop = AddSource(root);
    loop.setClip(engine::AudioSystem::Clip("laser_hum"));
    loop.setLoop(true);
    loop.setPlayOnAwake(true);
}

// What every shot is made of: a networked body on the enemy layer that gravity leaves alone, moved
// by the server and followed by the clients.
void AddShotBody(engine::GameObject& root) {
    NameGameLayers();
    root.setLayer(ENEMY_LAYER);
    root.AddComponent<engine::NetworkIdentity>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    root.AddComponent<ZetNetworkRigidbodyUnreliable2D>();
}

// A glowing ball that flies until it touches something, hurting a player it touches; gone after
// three seconds at the latest. Its trigger is on the enemy layer, so other enemies let it pass.
void BuildBullet(engine::GameObject& root) {
    AddShotBody(root);
    auto& ball = root.AddComponent<engine::CircleCollider2D>();
    ball.setRadius(0.12f);
    ball.setIsTrigger(true);
    AddPicture(root, "bullet", {0.5f, 0.5f}, SHOT_SORTING_ORDER);
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = 1;
    dealer.m_reactToTrigger = true;
    auto& removal = root.AddComponent<AutoDestroy>();
    removal.m_delay = 3.0f;
    removal.m_reactToTrigger = true;
}

// A missile of the given flight: world units per second, steering gain in degrees per second and
// seconds before it blows up by itself.
void BuildMissile(engine::GameObject& root, float speed, float steering, float lifetime) {
    AddShotBody(root);
    AddPicture(root, "missile", {0.5f, 0.5f}, SHOT_SORTING_ORDER);
    auto& eye = root.AddComponent<CircleDetector>();
    eye.m_radius = 0.6f;
    eye.m_targetMask = PLAYER_MASK | GROUND_MASK;
    eye.m_tickRate = 1;
    auto& dealer = root.AddComponent<DamageDealer>();
    dealer.m_damage = 1;
    dealer.m_damageType = DamageType::Explosive;
    auto& missile = root.AddComponent<HomingMissile>();
    missile.m_speed = speed;
    missile.m_rotatingSpeed = steering;
    missile.m_autoExplosionTime = lifetime;
    missile.m_explodeRadius = 1.4f;
    missile.m_explosionMask = PLAYER_MASK | (1 << ITEM_LAYER);
    missile.m_obstacleMask = GROUND_MASK;
    // The trail's model stays still under the missile; the missile plays a copy of it that it drags along.
    engine::GameObject& trail = engine::GameObject::Create("Trail", &root.transform());
    auto& smoke = trail.AddComponent<engine::ParticleSystem>();
    smoke.settings().playOnAwake = false;
    smoke.settings().startLifetime = {0.3f, 0.6f};
    smoke.settings().startSpeed = {0.2f, 0.6f};
    smoke.settings().startSize = {0.15f, 0.3f};
    smoke.settings().startColor = {Color::FromHex("#E3EBF2"), Color::FromHex("#B8C4D4")};
    smoke.settings().rateOverTime = 30.0f;
    smoke.settings().simulationSpace = engine::ParticleSpace::World;
    smoke.settings().sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.4f}};
    smoke.settings().colorOverLifetime = {{}, {{0.0f, 0.9f}, {1.0f, 0.0f}}};
    smoke.settings().sprite = engine::Sprite::Load("effects/puff");
    smoke.setSortingOrder(SHOT_SORTING_ORDER - 1);
    missile.m_trailParticleTemplate = trail;
    missile.m_explosionParticle = BlastEffect::Add(root).gameObject();
}

} // namespace

void RegisterEnemyTemplates() {
    NameGameLayers();
    engine::Resources::RegisterTemplate(std::string(FROG_TEMPLATE), BuildFrog);
    engine::Resources::RegisterTemplate(std::string(RUNNER_TEMPLATE), BuildRunner);
    engine::Resources::RegisterTemplate(std::string(HOVER_SHOOTER_TEMPLATE), BuildHoverShooter);
    engine::Resources::RegisterTemplate(std::string(TRAP_TEMPLATE), BuildTrap);
    engine::Resources::RegisterTemplate(std::string(TURRET_TEMPLATE), BuildTurret);
    engine::Resources::RegisterTemplate(std::string(ACTIVE_TURRET_TEMPLATE), BuildActiveTurret);
    engine::Resources::RegisterTemplate(std::string(MISSILE_LAUNCHER_TEMPLATE), BuildMissileLauncher);
    engine::Resources::RegisterTemplate(std::string(LASER_GATE_TEMPLATE), BuildLaserGate);
    engine::Resources::RegisterTemplate(std::string(LASER_TEMPLATE), BuildLaser);
    engine::Resources::RegisterTemplate(std::string(BULLET_TEMPLATE), BuildBullet);
    engine::Resources::RegisterTemplate(std::string(LASER_BEAM_TEMPLATE), BuildLaserBeam);
    engine::Resources::RegisterTemplate(std::string(MISSILE_TEMPLATE), [](engine::GameObject& root) {
        BuildMissile(root, 4.0f, 200.0f, 5.0f);
    });
    // The active turret's shell: fast, hardly steering, short-lived, so it flies where the gun aims.
    engine::Resources::RegisterTemplate(
        std::string(SHELL_TEMPLATE), [](engine::GameObject& root) { BuildMissile(root, 9.0f, 30.0f, 1.5f); });
}
