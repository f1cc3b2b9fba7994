#pragma once
// NetworkIdentity: makes an object a networked object. The server gives it a 32-bit net id when it
// is spawned (from 1 upwards, never reused within a run; 0 means not spawned) and every client that
// has the object knows it by that id. It records the template the object was made from (clients
// build their copy from it), the owning client, and which sides this process plays for it. Its
// networked behaviours are those on its object and below, numbered in component order.

#include "engine/core/Component.hpp"
#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ConnectionToClient;
class NetworkBehaviour;

class NetworkIdentity final : public Component {
public:
    std::uint32_t netId() const { return m_netId; }
    const std::string& templateName() const;
    bool isServer() const { return m_isServer; }
    bool isClient() const { return m_isClient; }
    bool isLocalPlayer() const { return m_isLocalPlayer; }
    // Client side: this client owns the object.
    bool isOwned() const { return m_isOwned; }
    // Built with its scene rather than spawned at run time from a template.
    bool sceneObject() const { return m_sceneObject; }
    // Server side: the owning client, or nullptr.
    ConnectionToClient* connectionToClient() const { return m_owner; }
    const std::vector<NetworkBehaviour*>& behaviours() const { return m_behaviours; }

    // Server only: gives `connection` authority over the object. Fails with an error when another
    // client owns it (remove that authority first) or the object is not spawned.
    bool AssignClientAuthority(ConnectionToClient& connection);
    // Server only: takes the owner's authority away; a player object keeps its owner.
    void RemoveClientAuthority();

    // The object's replicated state: a mask of the behaviours included, then each one's state as a
    // length-prefixed block. A partial update includes only behaviours with changes.
    void SerializeState(NetWriter& writer, bool initialState) const;
    bool hasChangedState() const;
    void ClearChangedState();
    // False, changing nothing of the behaviour that failed, when the state is malformed.
    bool DeserializeState(std::span<const std::uint8_t> state, bool initialState);

    // How far behind this peer shows the object's motion: the longest delay of its behaviours.
    double timelineDelay() const;

    // A spawned object by net id: the server's when this process runs a server, else the client's.
    static NetworkIdentity* Find(std::uint32_t netId);

    void OnDestroy() override;

private:
    friend class NetworkServer;
    friend class NetworkClient;
    friend class RemoteClientWorld;

    void CollectBehaviours();
    void ForEachBehaviour(const std::function<void(NetworkBehaviour&)>& notify) const;

    std::uint32_t m_netId = 0;
    bool m_isServer = false;
    bool m_isClient = false;
    bool m_isLocalPlayer = false;
    bool m_isOwned = false;
    bool m_sceneObject = false;
    ConnectionToClient* m_owner = nullptr;
    std::vector<NetworkBehaviour*> m_behaviours;
};

} // namespace engine
