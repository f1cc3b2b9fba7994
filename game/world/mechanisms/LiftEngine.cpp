#include "game/world/mechanisms/LiftEngine.hpp"

#include "game/core/utils/GameLayers.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/Easing.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How far over the deck a rider is looked for, world units: more than the contact gap, less than a
// thin item.
constexpr float RIDER_PROBE_HEIGHT = 0.05f;

// Whether this peer moves the body: its owner does, and the server moves what nobody owns.
bool SimulatedHere(const engine::Rigidbody2D& body) {
    const auto* identity = body.GetComponent<engine::NetworkIdentity>();
    if (identity == nullptr) {
        return true;
    }
    return identity->isOwned() || (engine::NetworkServer::active() && identity->connectionToClient() == nullptr);
}

// How far under the deck's next place a descending deck looks for bodies in its way, world units: the
// contact gap with room to spare, so it turns back before it presses on them.
constexpr float CLEARANCE_PROBE_DEPTH = 0.05f;
// How close to the deck's lowest place a player's feet count as standing on its landing, world units.
constexpr float LANDING_TOLERANCE = 0.1f;

// The platform is three cells wide; its deck is level with the floor of the cell it is laid in.
constexpr engine::Vector2 LIFT_PLATFORM_SIZE{3.0f, 0.4f};
constexpr float LIFT_DECK_BELOW_CENTRE = 0.5f;
constexpr int LIFT_SORTING_ORDER = 4;

void BuildLift(engine::GameObject& root) {
    NameGameLayers();
    engine::GameObject& platform = engine::GameObject::Create("Platform", &root.transform());
    platform.setLayer(GROUND_LAYER);
    platform.transform().setLocalPosition({0.0f, -LIFT_DECK_BELOW_CENTRE - LIFT_PLATFORM_SIZE.y * 0.5f, 0.0f});
    auto& body = platform.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    platform.AddComponent<engine::BoxCollider2D>().setSize(LIFT_PLATFORM_SIZE);
    MechanismParts::AddPicture(platform, "lift", {0.5f, 0.5f}, LIFT_SORTING_ORDER);
    root.AddComponent<LiftEngine>().m_lift = body;
}

} // namespace

void LiftEngine::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildLift);
    // Where the lift's deck stops at the far end: the floor of the marker's cell, like the lift's own.
    engine::Resources::RegisterTemplate(std::string(END_TEMPLATE_NAME), [](engine::GameObject& root) {
        engine::GameObject& point = engine::GameObject::Create("Point", &root.transform());
        point.transform().setLocalPosition({0.0f, -LIFT_DECK_BELOW_CENTRE - LIFT_PLATFORM_SIZE.y * 0.5f, 0.0f});
    });
}

void LiftEngine::Start() {
    if (!m_lift) {
        return;
    }
    m_start = m_lift->transform().position();
    m_start.z = 0.0f;
    m_end = m_start;
    if (m_endPoint) {
        const engine::Transform& end =
            m_endPoint->childCount() > 0 ? *m_endPoint->GetChild(0) : *m_endPoint;
        m_end = end.position();
    }
    m_started = true;
}

void LiftEngine::FixedUpdate() {
    if (!m_started) {
        return;
    }
    m_clock += engine::Time::fixedDeltaTime();
    if (!m_moving) {
        if (m_clock >= m_sleepTime) {
            m_moving = true;
            m_clock = 0.0f;
            LevelEvents::Record("lift", *this, {{"to", m_atEnd ? "start" : "end"}});
        }
        return;
    }
    const engine::Vector3 from = m_atEnd ? m_end : m_start;
    const engine::Vector3 to = m_atEnd ? m_start : m_end;
    const float share = engine::Easing::Evaluate(engine::Ease::InOutQuad, m_clock / m_moveTime);
    if (m_lift) {
        const engine::Vector2 next{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
        if (!ClearWayDown(next)) {
            TurnBack();
            return;
        }
        CarryRiders(next.x - m_lift->position().x);
        m_lift->MovePosition(next);
    }
    if (m_clock >= m_moveTime) {
        m_atEnd = !m_atEnd;
        m_moving = false;
        m_clock = 0.0f;
    }
}

bool LiftEngine::ClearWayDown(engine::Vector2 next) const {
    const engine::Vector2 centre = m_lift->position();
    if (next.y >= centre.y) {
        return true;
    }
    // A line under where the deck's bottom is going crosses whatever the deck would come down on.
    const float under = next.y - LIFT_PLATFORM_SIZE.y * 0.5f - CLEARANCE_PROBE_DEPTH;
    const float half = LIFT_PLATFORM_SIZE.x * 0.5f;
    const float deckTop = next.y + LIFT_PLATFORM_SIZE.y * 0.5f;
    const float lowestDeckTop = std::min(m_start.y, m_end.y) + LIFT_PLATFORM_SIZE.y * 0.5f;
    const engine::QueryFilter solidFromInside{.hitTriggers = false, .startInColliders = true};
    bool clear = true;
    std::vector<engine::Rigidbody2D*> scooped;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(
             {next.x - half, under}, {next.x + half, under}, engine::Physics2D::AllLayers, solidFromInside)) {
        engine::Rigidbody2D* body = hit.rigidbody.get();
        // Every peer runs its lift, and sees the players and items other peers simulate as kinematic
        // followers: any body that moves counts, only the level's ground (this deck too) does not.
        if (body == nullptr || body->bodyType() == engine::RigidbodyType2D::Static ||
            body->gameObject().layer() == GROUND_LAYER ||
            std::find(scooped.begin(), scooped.end(), body) != scooped.end()) {
            continue;
        }
        // A player waiting where the deck lands would end up standing on it: the deck takes them on
        // board now (their own peer does) instead of pressing them down.
        const float feet = hit.collider->bounds().min.y;
        if (body->gameObject().layer() == PLAYER_LAYER && std::abs(feet - lowestDeckTop) <= LANDING_TOLERANCE) {
            if (SimulatedHere(*body)) {
                body->setPosition(body->position() + engine::Vector2{0.0f, deckTop - feet});
            }
            scooped.push_back(body);
            continue;
        }
        clear = false;
    }
    return clear;
}

void LiftEngine::TurnBack() {
    // The glide's ease is symmetric, so the way back from the same share of it starts where the deck is.
    m_atEnd = !m_atEnd;
    m_clock = std::max(0.0f, m_moveTime - m_clock);
    LevelEvents::Record("lift", *this, {{"to", m_atEnd ? "start" : "end"}, {"turnedBack", true}});
}

void LiftEngine::CarryRiders(float dx) const {
    if (dx == 0.0f) {
        return;
    }
    // A line just over the deck crosses whatever stands on it.
    const engine::Vector2 centre = m_lift->position();
    const float over = centre.y + LIFT_PLATFORM_SIZE.y * 0.5f + RIDER_PROBE_HEIGHT;
    const float half = LIFT_PLATFORM_SIZE.x * 0.5f;
    std::vector<engine::Rigidbody2D*> carried;
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::LinecastAll({centre.x - half, over}, {centre.x + half, over})) {
        engine::Rigidbody2D* rider = hit.rigidbody.get();
        // Players set their own speed every step, so the deck's friction never takes them along; an
        // item lying on the deck rides on that friction and needs no help.
        if (rider == nullptr || !hit.collider || hit.collider->isTrigger() ||
            rider->gameObject().layer() != PLAYER_LAYER || rider->bodyType() != engine::RigidbodyType2D::Dynamic ||
            std::find(carried.begin(), carried.end(), rider) != carried.end() || !SimulatedHere(*rider)) {
            continue;
        }
        carried.push_back(rider);
        rider->setPosition(rider->position() + engine::Vector2{dx, 0.0f});
    }
}

void LiftEngine::Describe(nlohmann::json& out) const {
    out["atEnd"] = m_atEnd;
    out["moving"] = m_moving;
    out["start"] = {m_start.x, m_start.y};
    out["end"] = {m_end.x, m_end.y};
    if (m_lift) {
        const engine::Vector2 at = m_lift->position();
        out["position"] = {at.x, at.y};
    }
}
