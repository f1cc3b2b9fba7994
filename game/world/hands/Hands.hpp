#pragma once
// The player's carrying: a carry point kept on a named bone of the player's skeleton, the pick-up of
// an item within reach, the put-down on the next press, and the use of the carried item.
//
// The owning device's input calls `Action` (the hands button) and `Use` (the use button); they only
// ask the server, which arbitrates: the first take request for a free item wins, and the winner's
// client gets authority over the item, so it simulates the item from then on (and keeps it after
// the put-down, until someone else takes the item). The server then tells every client to take or
// put, and each moves the item into or out of the carry point and raises `OnHandsChanged` for the
// animation and the use button. When the player dies, the hands put down what they carry.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <string>

namespace engine {
class Bone;
class Rigidbody2D;
class SkeletonRenderer;
class Transform;
} // namespace engine

class ItemBase;

class Hands final : public engine::NetworkBehaviour {
public:
    // Settings: the carry point (carried items are its children), its offset from the bone in
    // skeleton space, the pick-up radius around it (world units), the layers searched for items, and
    // the bone that carries.
    engine::Ref<engine::Transform> m_content;
    engine::Vector2 m_offset;
    float m_radius = 0.5f;
    int m_itemMask = 0;
    std::string m_boneName;

    // Raised on every client: true after a take, false after a put.
    engine::Event<bool> OnHandsChanged;

    bool HasItem() const { return static_cast<bool>(m_pickedItem); }
    ItemBase* Item() const { return m_pickedItem.get(); }

    // The owner's buttons.
    void Action();
    void Use();
    // Listener of the health's death.
    void OnDie();
    // Binds the carry point to the bone again; the second is the listener of the skeleton's rebuild.
    void Reset();
    void HandleResetRenderer(engine::SkeletonRenderer& skeletonRenderer);

    void CmdTake(ItemBase* itemBase);
    void CmdPut(ItemBase* itemBase);
    void CmdUse(ItemBase* itemBase);
    // Server: lets go of `itemBase`, as a put and as a use that releases it.
    void ServerPut(ItemBase* itemBase);

    void Awake() override;
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void PutItem();
    void ServerTake(ItemBase* itemBase);
    void ServerPutRequest(ItemBase* itemBase);
    void ServerUse(ItemBase* itemBase);
    void RpcTake(ItemBase* itemBase);
    void RpcPut();
    void ClientTake(ItemBase* itemBase);
    void ClientPut();
    void FollowBone();
    // A carried item destroyed meanwhile (a bomb that went off in the hands) empties the hands here.
    void ForgetVanishedItem();
    void Record(const char* event, const ItemBase* item) const;

    static const engine::RemoteCall s_cmdTake;
    static const engine::RemoteCall s_cmdPut;
    static const engine::RemoteCall s_cmdUse;
    static const engine::RemoteCall s_rpcTake;
    static const engine::RemoteCall s_rpcPut;

    engine::Ref<engine::SkeletonRenderer> m_skeletonRenderer;
    engine::Ref<engine::Transform> m_skeletonTransform;
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    engine::Ref<ItemBase> m_pickedItem;
    // Whether this peer shows the hands carrying, so a vanished item can be told from none.
    bool m_carrying = false;
    bool m_valid = false;
    const engine::Bone* m_bone = nullptr;
    engine::Subscription m_rebuilt;
    engine::Subscription m_died;
};
