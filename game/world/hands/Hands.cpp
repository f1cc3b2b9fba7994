/*
 * Lets a character pick up, carry, use and put down one item, with the server deciding. Action,
 * PutItem and Use send commands; the server handlers check them, change the item's taken state and
 * send an Rpc; ClientTake and ClientPut then change m_pickedItem and raise OnHandsChanged on each
 * client. Apart from this, LateUpdate keeps the carry point m_content on a skeleton bone and
 * notices when the carried item has vanished.
 */
#include "game/world/hands/Hands.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/world/health/Health.hpp"
#include "game/world/items/ItemBase.hpp"

#include <nlohmann/json.hpp>

namespace {

// An item argument the server could not resolve: logged, and the request is dropped.
bool Known(const ItemBase* item, std::string_view request, const engine::ConnectionToClient* sender) {
    if (item == nullptr) {
        const std::string from =
            sender != nullptr ? " from connection " + std::to_string(sender->connectionId()) : std::string();
        engine::Log::Error("Hands::" + std::string(request) + from +
                           ": the item is not an object this server knows; the request is dropped");
    }
    return item != nullptr;
}

} // namespace

const engine::RemoteCall Hands::s_cmdTake = RegisterCommand<Hands>("CmdTake", &Hands::ServerTake);
const engine::RemoteCall Hands::s_cmdPut = RegisterCommand<Hands>("CmdPut", &Hands::ServerPutRequest);
const engine::RemoteCall Hands::s_cmdUse = RegisterCommand<Hands>("CmdUse", &Hands::ServerUse);
const engine::RemoteCall Hands::s_rpcTake = RegisterRpc<Hands>("RpcTake", &Hands::ClientTake);
const engine::RemoteCall Hands::s_rpcPut = RegisterRpc<Hands>("RpcPut", &Hands::ClientPut);

void Hands::Awake() {
    m_rigidbody2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    m_skeletonRenderer = ComponentExtensions::GetRequiredComponentInChildren<engine::SkeletonRenderer>(*this);
    if (engine::SkeletonRenderer* const renderer = m_skeletonRenderer.get()) {
        m_skeletonTransform = renderer->transform();
    }
    if (Health* const health = ComponentExtensions::GetRequiredComponent<Health>(*this)) {
        m_died = health->Died.Add([this] { OnDie(); });
    }
}

void Hands::LateUpdate() {
    // Comes before the validity check, so a lost item is reported even while the skeleton cannot
    // be used.
    ForgetVanishedItem();
    // While the skeleton is not valid, Reset is tried again on every LateUpdate; following starts
    // on the one after it succeeds.
    if (!m_valid) {
        Reset();
        return;
    }
    FollowBone();
}

void Hands::FollowBone() {
    engine::SkeletonRenderer* const renderer = m_skeletonRenderer.get();
    engine::Transform* const content = m_content.get();
    if (renderer == nullptr || content == nullptr || renderer->skeleton() == nullptr) {
        return;
    }
    if (m_bone == nullptr) {
        if (m_boneName.empty()) {
            return;
        }
        m_bone = renderer->skeleton()->FindBone(m_boneName);
        if (m_bone == nullptr) {
            engine::Log::Error("Bone not found: " + m_boneName, *this);
            return;
        }
    }
    // The bone's position is in the skeleton's own space. The offset is added there, before the
    // change to world space, so it follows the skeleton's turns and flips instead of pointing one
    // fixed way.
    const engine::Vector2 point = m_bone->worldPosition() + m_offset;
    const engine::Transform* const skeletonSpace = m_skeletonTransform.get();
    const engine::Vector2 world = skeletonSpace != nullptr ? skeletonSpace->TransformPoint(point) : point;
    content->setPosition({world.x, world.y, 0.0f});
}

void Hands::Reset() {
    // The cached bone belongs to a skeleton that a rebuild may have replaced, so it is dropped and
    // FollowBone looks it up again by name.
    m_bone = nullptr;
    engine::SkeletonRenderer* const renderer = m_skeletonRenderer.get();
    if (renderer == nullptr) {
        m_valid = false;
        return;
    }
    m_valid = renderer->valid();
    if (!m_valid) {
        return;
    }
    m_skeletonTransform = renderer->transform();
    m_rebuilt =
        renderer->OnRebuild.Add([this](engine::SkeletonRenderer& rebuilt) { HandleResetRenderer(rebuilt); });
}

void Hands::HandleResetRenderer(engine::SkeletonRenderer& /*skeletonRenderer*/) {
    Reset();
}

// An item destroyed while carried leaves m_pickedItem empty, and ClientPut returns early on that.
// m_carrying remembers that something was held, so listeners still get their one false.
void Hands::ForgetVanishedItem() {
    if (m_carrying && !m_pickedItem) {
        m_carrying = false;
        OnHandsChanged.Invoke(false);
    }
}

// Works as a toggle: full hands put down, empty hands reach for an item within m_radius of the
// carry point.
void Hands::Action() {
    if (HasItem()) {
        PutItem();
        return;
    }
    const engine::Transform* const content = m_content.get();
    if (content == nullptr) {
        return;
    }
    const engine::Vector3 centre = content->position();
    engine::Collider2D* const collider =
        engine::Physics2D::OverlapCircle({centre.x, centre.y}, m_radius, m_itemMask).get();
    if (collider == nullptr) {
        return;
    }
    // Only the one collider found is looked at, and the item must sit on that collider's own
    // object. The taken test merely spares a request; ServerTake repeats it.
    if (ItemBase* const item = collider->GetComponent<ItemBase>(); item != nullptr && !item->IsTaken()) {
        CmdTake(item);
    }
}

void Hands::PutItem() {
    // OnDie also comes here, so the ownership test keeps copies of this character on other peers
    // from sending the command.
    if (HasItem() && isOwned()) {
        CmdPut(m_pickedItem.get());
    }
}

void Hands::Use() {
    ItemBase* const item = m_pickedItem.get();
    if (item != nullptr && item->ItemType() == ItemType::Usable) {
        CmdUse(item);
    }
}

void Hands::OnDie() {
    PutItem();
}

void Hands::CmdTake(ItemBase* itemBase) {
    SendCommand(s_cmdTake, itemBase);
}

void Hands::CmdPut(ItemBase* itemBase) {
    SendCommand(s_cmdPut, itemBase);
}

void Hands::CmdUse(ItemBase* itemBase) {
    SendCommand(s_cmdUse, itemBase);
}

void Hands::ServerTake(ItemBase* itemBase) {
    engine::ConnectionToClient* const sender = commandSender();
    // Two players may reach for one item before the first RpcTake arrives; the first request
    // handled wins and later ones are dropped here.
    if (!Known(itemBase, "CmdTake", sender) || itemBase->IsTaken()) {
        return;
    }
    if (engine::NetworkIdentity* const identity = itemBase->netIdentity();
        identity != nullptr && sender != nullptr) {
        // ServerPut does not withdraw the last carrier's authority, so it is removed before the
        // new carrier gets it.
        identity->RemoveClientAuthority();
        identity->AssignClientAuthority(*sender);
    }
    itemBase->SetIsTaken(true);
    RpcTake(itemBase);
}

void Hands::ServerPutRequest(ItemBase* itemBase) {
    if (!Known(itemBase, "CmdPut", commandSender())) {
        return;
    }
    ServerPut(itemBase);
}

void Hands::ServerUse(ItemBase* itemBase) {
    if (!Known(itemBase, "CmdUse", commandSender())) {
        return;
    }
    // The item decides whether using it ends the carrying; if so, it leaves the hands by the same
    // path as a put request.
    const bool released = itemBase->ServerUse();
    Record("use", itemBase);
    if (released) {
        ServerPut(itemBase);
    }
}

void Hands::ServerPut(ItemBase* itemBase) {
    // Tests this peer's own m_pickedItem, which ClientTake sets, so the server must have carried
    // out the take as a client too. A repeated put request ends here once the first has been
    // carried out.
    if (!m_pickedItem) {
        engine::Log::Warning("Hands::ServerPut: the hands of " + gameObject().name() +
                                 " hold nothing; there is nothing to put down",
                             *this);
        return;
    }
    if (itemBase != m_pickedItem.get()) {
        engine::Log::Error("Hands::Puttable item not equal picked!", *this);
    }
    if (itemBase != nullptr) {
        itemBase->SetIsTaken(false);
    }
    RpcPut();
}

void Hands::RpcTake(ItemBase* itemBase) {
    SendRpc(s_rpcTake, itemBase);
}

void Hands::RpcPut() {
    SendRpc(s_rpcPut);
}

void Hands::ClientTake(ItemBase* itemBase) {
    engine::Transform* const content = m_content.get();
    if (itemBase == nullptr || content == nullptr) {
        engine::Log::Warning("Hands::RpcTake: the item is not known here or the hands have no carry point",
                             *this);
        return;
    }
    // Set before the event is raised, so a listener that asks the hands already finds the item.
    m_pickedItem = itemBase;
    m_carrying = true;
    Record("take", itemBase);
    OnHandsChanged.Invoke(true);
    itemBase->Take(*content);
}

void Hands::ClientPut() {
    ItemBase* const item = m_pickedItem.get();
    if (item == nullptr) {
        engine::Log::Warning("Hands::RpcPut: the hands of " + gameObject().name() + " hold nothing here",
                             *this);
        return;
    }
    const engine::Rigidbody2D* const body = m_rigidbody2D.get();
    // Hands over the carrier's velocity at this moment, or zero without a body.
    item->Put(body != nullptr ? body->velocity() : engine::Vector2{});
    Record("put", item);
    m_pickedItem = nullptr;
    // Cleared along with the item: left true, it would make ForgetVanishedItem raise a second
    // false on the next LateUpdate.
    m_carrying = false;
    OnHandsChanged.Invoke(false);
}

// Uses are recorded on the server, takes and puts on each peer that runs the Rpc, so one take can
// be recorded on several peers. A missing item is written as id 0 with an empty name.
void Hands::Record(const char* event, const ItemBase* item) const {
    engine::EventRecorder::Record("hands", {{"event", event},
                                            {"carrier", netId()},
                                            {"item", item != nullptr ? item->netId() : 0},
                                            {"object", item != nullptr ? item->gameObject().name() : ""}});
}

void Hands::Describe(nlohmann::json& out) const {
    const ItemBase* const item = m_pickedItem.get();
    // Empty hands give a JSON null here, not the 0 that Record writes.
    out["item"] = item != nullptr ? nlohmann::json(item->netId()) : nlohmann::json();
    out["itemName"] = item != nullptr ? item->gameObject().name() : "";
    out["valid"] = m_valid;
    out["boneFound"] = m_bone != nullptr;
}
