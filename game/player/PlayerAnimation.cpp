/*
 * Turns movement state, carried item and facing into skeletal animation and a mirrored character.
 * State and hands listeners store what they were told and then go through Play, which builds the
 * animation name from both stored values, so either event alone gives the right result. Facing
 * takes a separate path: its listener only records the direction and raises a flag, and the next
 * Update applies it. Awake has to resolve the references before Start subscribes to the player's
 * events.
 */
#include "game/player/PlayerAnimation.hpp"

#include "engine/core/Transform.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/player/Player.hpp"
#include "game/world/hands/Hands.hpp"

#include <nlohmann/json.hpp>

using Kelp::PlayerState;

namespace {

constexpr std::string_view ITEM_SUFFIX = "_Item";

std::string_view PlainName(PlayerState state) {
    switch (state) {
    case PlayerState::Standing:
        return "StopRun";
    case PlayerState::Running:
        return "Run";
    case PlayerState::Falling:
        return "Fall";
    case PlayerState::Jumping:
        return "Jump";
    case PlayerState::WallJumping:
        return "WallJump";
    case PlayerState::Sliding:
        return "Slide";
    case PlayerState::SecondJumping:
        return "SecondJump";
    case PlayerState::None:
        break;
    }
    // Reached for None and for a value outside the enum; the empty name tells callers that there
    // is nothing to play.
    return {};
}

// Running while carrying gives "Run" + "_Item" = "Run_Item"; with empty hands the name stays
// "Run".
std::string WithItem(std::string_view plain, bool hasItem) {
    return std::string(plain) + (hasItem ? std::string(ITEM_SUFFIX) : std::string());
}

} // namespace

std::string PlayerAnimation::AnimationName(PlayerState state, bool hasItem) {
    const std::string_view plain = PlainName(state);
    // The empty check comes before the suffix is added, otherwise None with an item would yield
    // the bare "_Item" and Play would not skip it.
    return plain.empty() ? std::string() : WithItem(plain, hasItem);
}

std::string PlayerAnimation::IdleName(bool hasItem) {
    return WithItem("Edle", hasItem);
}

bool PlayerAnimation::Loops(PlayerState state) {
    return state == PlayerState::Running || state == PlayerState::Falling || state == PlayerState::Sliding;
}

void PlayerAnimation::Awake() {
    m_player = ComponentExtensions::GetRequiredComponent<Kelp::Player>(*this);
    m_anim = ComponentExtensions::GetRequiredComponentInChildren<engine::SkeletonAnimation>(*this);
}

void PlayerAnimation::Start() {
    Kelp::Player* const player = m_player.get();
    if (player == nullptr) {
        return;
    }
    m_stateListener = player->OnStateChanged.Add(
        [this](PlayerState last, PlayerState next) { OnStateChanged(last, next); });
    m_directionListener = player->OnDirectionChanged.Add([this](int dir) { OnDirectionChanged(dir); });
    // Hands are optional: without them m_hasItem stays false and the plain animations play.
    if (Hands* const hands = GetComponent<Hands>()) {
        m_handsListener = hands->OnHandsChanged.Add([this](bool hasItem) { OnHandsChanged(hasItem); });
    }
}

void PlayerAnimation::OnStateChanged(PlayerState last, PlayerState next) {
    m_lastState = last;
    m_nextState = next;
    Play();
}

void PlayerAnimation::OnHandsChanged(bool hasItem) {
    m_hasItem = hasItem;
    // Sets the current state's animation again in its other form. Before the first state change
    // the state is None, so only the flag is kept for later.
    Play();
}

void PlayerAnimation::Play() {
    engine::SkeletonAnimation* const anim = m_anim.get();
    const std::string name = AnimationName(m_nextState, m_hasItem);
    if (anim == nullptr || name.empty()) {
        return;
    }
    anim->state().SetAnimation(TRACK, name, Loops(m_nextState));
    if (m_nextState == PlayerState::Standing) {
        anim->state().AddAnimation(TRACK, IdleName(m_hasItem), true, EDLE_DELAY);
    }
}

void PlayerAnimation::OnDirectionChanged(int dir) {
    m_direction = dir;
    m_directionChanged = true;
}

void PlayerAnimation::Update() {
    if (!m_directionChanged) {
        return;
    }
    // Several turns between two updates collapse into the last one. The x scale is replaced rather
    // than multiplied, so receiving the same direction twice does not flip the character back.
    m_directionChanged = false;
    if (engine::Transform* const character = m_character.get()) {
        const engine::Vector3 scale = character->localScale();
        character->setLocalScale({static_cast<float>(m_direction), scale.y, scale.z});
    }
}

void PlayerAnimation::Describe(nlohmann::json& out) const {
    out["last"] = Kelp::ToString(m_lastState);
    out["next"] = Kelp::ToString(m_nextState);
    out["direction"] = m_direction;
    out["hasItem"] = m_hasItem;
    if (const engine::SkeletonAnimation* anim = m_anim.get()) {
        if (const engine::TrackEntry* current = anim->state().GetCurrent(TRACK)) {
            out["animation"] = current->animation().name();
        }
    }
}
