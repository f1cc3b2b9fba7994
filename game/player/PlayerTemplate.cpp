#include "game/player/PlayerTemplate.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/network/ZetNetworkRigidbodyUnreliable2D.hpp"
#include "game/player/Controller2D.hpp"
#include "game/player/MovementAssist.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerAnimation.hpp"
#include "game/player/PlayerHealth.hpp"
#include "game/player/PlayerHitFlash.hpp"
#include "game/player/PlayerInput.hpp"
#include "game/player/PlayerParticles.hpp"
#include "game/player/PlayerPuffs.hpp"
#include "game/player/PlayerSounds.hpp"
#include "game/world/hands/Hands.hpp"

#include <array>
#include <string>

namespace {

// The body's box, world units.
constexpr engine::Vector2 BODY_SIZE{0.8f, 1.3f};
// Where the feet are, from the body's centre.
constexpr float FEET = -BODY_SIZE.y / 2.0f;
// Gravity times this pulls the player: with the jump speeds below, a held jump rises about 3.5
// tiles and a tapped one about 2.
constexpr float GRAVITY_SCALE = 5.8f;
// The skeleton is drawn about 0.95 units tall; this makes it fill the body.
constexpr float SKELETON_SCALE = 1.3f;
// Puffs behind the character, the character over the level.
constexpr int PUFF_SORTING_ORDER = 9;
constexpr int PLAYER_SORTING_ORDER = 10;
// A player takes this much damage: three blasts, or the spikes at once.
constexpr int MAX_HEALTH = 3;
// Reach of the hands around the carry point, world units: items on the floor in front of the feet.
constexpr float HANDS_RADIUS = 0.55f;
// The look a new player wears until its owner's skin arrives.
constexpr std::array<std::string_view, 3> DEFAULT_LOOK = {"head_kid", "body_shirt", "legs_sneakers"};

void AddSkeleton(engine::GameObject& character) {
    engine::GameObject& object = engine::GameObject::Create("Skeleton", &character.transform());
    object.transform().setLocalPosition({0.0f, FEET, 0.0f});
    object.transform().setLocalScale({SKELETON_SCALE, SKELETON_SCALE, 1.0f});
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
    skeleton.setSortingOrder(PLAYER_SORTING_ORDER);
    const auto data = engine::SkeletonData::Load("skeletons/player");
    skeleton.Initialize(data);
    if (data) {
        const std::vector<std::string> parts(DEFAULT_LOOK.begin(), DEFAULT_LOOK.end());
        skeleton.SetSkin(data->ComposeSkin("player", parts));
    }
}

// A puff emitter at `position` from the body's centre, its cone turned by `rotation` degrees.
engine::ParticleSystem& AddPuff(engine::GameObject& character, const char* name,
                                engine::ParticleSettings settings, engine::Vector2 position, float rotation) {
    engine::GameObject& object = engine::GameObject::Create(name, &character.transform());
    object.transform().setLocalPosition(position);
    object.transform().setLocalRotation(rotation);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.settings() = std::move(settings);
    particles.setSortingOrder(PUFF_SORTING_ORDER);
    return particles;
}

// The hands' carry point sits in the mirrored character, so a carried item faces the way it does.
void AddHands(engine::GameObject& root, engine::GameObject& character) {
    engine::GameObject& carry = engine::GameObject::Create("Carry", &character.transform());
    auto& hands = root.AddComponent<Hands>();
    hands.m_content = carry.transform();
    hands.m_boneName = "carry";
    hands.m_radius = HANDS_RADIUS;
    hands.m_itemMask = 1 << ITEM_LAYER;
}

void AddFeedback(engine::GameObject& root) {
    // The animation mirrors the character by facing; it comes before the objects that draw and emit,
    // so they update mirrored in the frame the direction changes.
    auto& animation = root.AddComponent<PlayerAnimation>();
    engine::GameObject& character = engine::GameObject::Create("Character", &root.transform());
    animation.m_character = character.transform();
    AddSkeleton(character);
    AddHands(root, character);

    auto& particles = root.AddComponent<PlayerParticles>();
    particles.m_groundParticle = AddPuff(character, "Dust", PlayerPuffs::Dust(), {0.0f, FEET + 0.05f}, 0.0f);
    particles.m_airParticle = AddPuff(character, "Air Puff", PlayerPuffs::AirPuff(), {0.0f, FEET}, 180.0f);
    // Behind the character, which is where the wall is once a wall jump has turned it round.
    particles.m_wallParticle =
        AddPuff(character, "Wall Puff", PlayerPuffs::WallPuff(), {-BODY_SIZE.x / 2.0f, 0.1f}, 0.0f);

    auto& source = root.AddComponent<engine::AudioSource>();
    source.setClip(engine::AudioSystem::Clip("slide_loop"));
    source.setLoop(true);
    auto& sounds = root.AddComponent<PlayerSounds>();
    sounds.m_step = engine::AudioSystem::Clip("step");
    sounds.m_jump = engine::AudioSystem::Clip("jump");
    sounds.m_soundSource = source;
    auto& flash = root.AddComponent<PlayerHitFlash>();
    flash.m_hitSound = engine::AudioSystem::Clip("hit");
    flash.m_soundSource = source;
}

void TunePlayer(Kelp::Player& player) {
    player.m_wallJumpClimb = {7.5f, 17.0f};
    player.m_wallJumpOff = {8.5f, 8.0f};
    player.m_wallLeap = {16.0f, 18.0f};
}

} // namespace

void RegisterPlayerTemplate() {
    NameGameLayers();
    engine::Resources::RegisterTemplate(std::string(PLAYER_TEMPLATE), BuildPlayer);
}

void BuildPlayer(engine::GameObject& root) {
    root.setLayer(PLAYER_LAYER);
    root.setTag("Player");
    NameGameLayers();

    root.AddComponent<engine::NetworkIdentity>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(GRAVITY_SCALE);
    body.setFreezeRotation(true);
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize(BODY_SIZE);
    // The movement sets the speed along floors and walls itself; friction would only eat into it.
    box.setFriction(0.0f);
    root.AddComponent<ZetNetworkRigidbodyUnreliable2D>().m_syncDirection =
        engine::SyncDirection::ClientToServer;

    // The sensor probes before the movement reads its flags in the same physics step.
    auto& controller = root.AddComponent<Controller2D>();
    controller.m_collisionMask = 1 << GROUND_LAYER;
    TunePlayer(root.AddComponent<Kelp::Player>());
    root.AddComponent<PlayerHealth>().m_maxValue = MAX_HEALTH;
    root.AddComponent<Kelp::PlayerInput>();
    root.AddComponent<MovementAssist>();
    AddFeedback(root);
}
