/*
 * Builds the two-leaf door and runs it from its sensor. On the server, trigger callbacks keep
 * m_colliders, and only the change between empty and occupied sends a remote call; the receiving
 * side sets m_open and starts the slide. The lock travels separately, through a replicated value
 * whose change hook sets the lamps, and the trigger callbacks read it before they send. Awake must
 * see the finished leaves, because all later slides are measured from the heights it stores.
 */
#include "game/world/mechanisms/Door.hpp"

#include "game/core/utils/GameLayers.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

const engine::RemoteCall Door::s_rpcOpen = RegisterRpc<Door>("RpcOpen", &Door::ClientOpen);
const engine::RemoteCall Door::s_rpcClose = RegisterRpc<Door>("RpcClose", &Door::ClientClose);

namespace {

// The door stands on its cell's floor and fills three cells: two leaves of one and a half cells that
// meet in the middle. Its sensor reaches two cells to each side, so a runner finds it open.
constexpr float DOOR_CELL_FLOOR = -0.5f;
constexpr float DOOR_LEAF_HEIGHT = 1.5f;
constexpr engine::Vector2 DOOR_LEAF_SIZE{0.5f, DOOR_LEAF_HEIGHT};
// Half of 5 is 2.5, the door's own half cell plus two cells. The height of 2.9 ends at 2.4, just
// under the leaves' top at 2.5.
constexpr engine::Vector2 DOOR_SENSOR_SIZE{5.0f, 2.9f};
// Behind the ground, so an open leaf slides into the floor or ceiling out of sight.
constexpr int DOOR_LEAF_SORTING_ORDER = -1;
const engine::Color DOOR_LAMP_ON = engine::Color::FromHex("#8fd16a");
const engine::Color DOOR_LAMP_OFF = engine::Color::FromHex("#e5484d");

engine::Transform& AddLeaf(engine::GameObject& root, const char* name, float centreY, bool turned) {
    engine::GameObject& leaf = engine::GameObject::Create(name, &root.transform());
    leaf.setLayer(GROUND_LAYER);
    leaf.transform().setLocalPosition({0.0f, centreY, 0.0f});
    if (turned) {
        // One picture serves both leaves, the top one upside down. The slide is not reversed by
        // this, since a local position is measured on the parent's axes.
        leaf.transform().setLocalRotation(180.0f);
    }
    auto& body = leaf.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    // Only the width is trimmed, to 0.46; at full height the closed leaves still meet without a
    // gap.
    leaf.AddComponent<engine::BoxCollider2D>().setSize({DOOR_LEAF_SIZE.x - 0.04f, DOOR_LEAF_SIZE.y});
    MechanismParts::AddPicture(leaf, "door_leaf", {0.5f, 0.5f}, DOOR_LEAF_SORTING_ORDER);
    return leaf.transform();
}

void BuildDoor(engine::GameObject& root, bool locked) {
    NameGameLayers();
    root.AddComponent<engine::NetworkIdentity>();
    MechanismParts::AddSensorBody(root, DOOR_SENSOR_SIZE, {0.0f, DOOR_CELL_FLOOR + DOOR_SENSOR_SIZE.y * 0.5f});
    auto& door = root.AddComponent<Door>();
    door.m_lockedAtStart = locked;
    // The centres come out at -0.5 + 0.75 = 0.25 and -0.5 + 2.25 = 1.75, so the leaves cover -0.5
    // to 1 and 1 to 2.5.
    door.m_bottomPart = AddLeaf(root, "Bottom", DOOR_CELL_FLOOR + DOOR_LEAF_HEIGHT * 0.5f, false);
    door.m_topPart = AddLeaf(root, "Top", DOOR_CELL_FLOOR + DOOR_LEAF_HEIGHT * 1.5f, true);
    door.m_bottomSignal = MechanismParts::AddSignal(*door.m_bottomPart, "lamp", {0.0f, -0.3f}, DOOR_LAMP_ON, DOOR_LAMP_OFF);
    door.m_topSignal = MechanismParts::AddSignal(*door.m_topPart, "lamp", {0.0f, -0.3f}, DOOR_LAMP_ON, DOOR_LAMP_OFF);
    MechanismParts::AddSound(root, "door");
}

} // namespace

void Door::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME),
                                        [](engine::GameObject& root) { BuildDoor(root, false); });
    engine::Resources::RegisterTemplate(std::string(LOCKED_TEMPLATE_NAME),
                                        [](engine::GameObject& root) { BuildDoor(root, true); });
}

void Door::Awake() {
    if (m_topPart) {
        m_topLocalPosY = m_topPart->localPosition().y;
    }
    if (m_bottomPart) {
        m_bottomLocalPosY = m_bottomPart->localPosition().y;
    }
    m_locked = m_lockedAtStart;
    // Called directly so that the lamps get their first state even when the assignment changes
    // nothing: an unlocked door's value is false from the start.
    SetLockChanged(false, m_locked);
}

void Door::SetLock(bool locked) {
    m_locked = locked;
}

// What a door's sensor counts: bodies that are neither the level's ground nor another object's sensor
// (a coin or a chest laid beside the door would otherwise hold it open).
bool Door::Counts(const engine::Collider2D& other) {
    // The door's own leaves are on the ground layer, so they do not count either.
    return other.gameObject().layer() != GROUND_LAYER && !other.isTrigger();
}

void Door::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!engine::NetworkServer::active() || !Counts(other)) {
        return;
    }
    // Destroyed colliders must go first, or their dead entries would make the sensor look occupied
    // and the door would stay shut for the newcomer.
    std::erase_if(m_colliders, [](const engine::Ref<engine::Collider2D>& listed) { return !listed; });
    // Tested before the newcomer is added, so only the first one in sends the call; a second
    // collider finds the list filled and is just listed.
    if (m_colliders.empty() && !m_locked) {
        RpcOpen();
    }
    m_colliders.emplace_back(other);
}

void Door::OnTriggerExit2D(engine::Collider2D& other) {
    if (!engine::NetworkServer::active() || !Counts(other)) {
        return;
    }
    // A collider destroyed inside the sensor never leaves it; it is forgotten here too.
    std::erase_if(m_colliders, [&other](const engine::Ref<engine::Collider2D>& listed) {
        return !listed || listed.get() == &other;
    });
    // With two colliders inside, the first to leave keeps the door open and the second closes it.
    if (m_colliders.empty() && !m_locked) {
        RpcClose();
    }
}

void Door::RpcOpen() {
    SendRpc(s_rpcOpen);
}

void Door::RpcClose() {
    SendRpc(s_rpcClose);
}

void Door::ClientOpen() {
    m_open = true;
    Slide(m_offset);
    LevelEvents::Record("door", *this, {{"open", true}});
}

void Door::ClientClose() {
    m_open = false;
    Slide(0.0f);
    LevelEvents::Record("door", *this, {{"open", false}});
}

// Targets are counted from the stored closed heights, not from where the leaves are, so
// interrupted slides do not add up. With an offset of 1.5 the top leaf goes from 1.75 to 3.25 and
// the bottom one from 0.25 to -1.25; an offset of 0 brings both home.
void Door::Slide(float offset) {
    // The running motion is stopped first, otherwise two tweens would pull the same leaf towards
    // different heights.
    m_sequence.Kill();
    if (!m_topPart || !m_bottomPart) {
        return;
    }
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::MoveLocalY(*m_topPart, m_topLocalPosY + offset, m_duration)
                        .setEase(engine::Ease::OutCirc));
    // Joined, not appended, so both leaves move at the same time.
    sequence.Join(engine::Tweens::MoveLocalY(*m_bottomPart, m_bottomLocalPosY - offset, m_duration)
                      .setEase(engine::Ease::OutCirc));
    sequence.SetTarget(gameObject());
    m_sequence = sequence;
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
}

// Runs from Awake and as the hook of m_locked. The old value is not needed, because the lamps
// depend on the new one alone.
void Door::SetLockChanged(bool /*oldLocked*/, bool newLocked) {
    engine::Log::Info(std::string("Door locked: ") + (newLocked ? "True" : "False"));
    for (const engine::Ref<Signal>& signal : {m_topSignal, m_bottomSignal}) {
        if (signal) {
            newLocked ? signal->Deactivate() : signal->Activate();
        }
    }
    // A peer that is not a client sets its lamps but records no event.
    if (isClient()) {
        LevelEvents::Record("door", *this, {{"locked", newLocked}});
    }
}

void Door::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    out["locked"] = m_locked.get();
    out["open"] = m_open;
    // Counts live entries only: destroyed colliders stay listed until the next enter or exit, and
    // this const method cannot drop them. On a pure client the list is empty, so this gives 0.
    out["inside"] = std::count_if(m_colliders.begin(), m_colliders.end(),
                                  [](const engine::Ref<engine::Collider2D>& listed) { return static_cast<bool>(listed); });
}
