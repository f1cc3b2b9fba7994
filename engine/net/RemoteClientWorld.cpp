/*
 * Keeps a client's scene and object copies in step with what the server says. A net id of 0 marks
 * an object as not spawned: TakeOverScene clears such objects out of a scene, Spawn gives a new
 * copy its id, and Release takes the id from a scene object again. Spawn returns either a copy
 * with its state applied or nullptr, after destroying whatever it had built.
 */
#include "engine/net/RemoteClientWorld.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"

namespace engine {

ClientWorld::SceneStep RemoteClientWorld::EnterScene(const std::string& sceneName, bool welcome) {
    SceneManager& scenes = Engine::Get().scenes();
    // Only a welcome can skip the load; a later switch to the scene already active loads it again.
    // A load that fails also returns Finish, so the caller is not told to wait for it.
    const bool alreadyThere = welcome && (sceneName.empty() || sceneName == scenes.activeScene().name());
    if (alreadyThere || !scenes.LoadScene(sceneName)) {
        return SceneStep::Finish;
    }
    return SceneStep::Wait;
}

void RemoteClientWorld::TakeOverScene(Scene& scene) {
    for (GameObject* object : scene.objects()) {
        const NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
        // Objects that already carry a net id are the server's copies and stay.
        if (identity != nullptr && identity->netId() == 0 && !object->isDestroying()) {
            engine::Destroy(*object);
        }
    }
}

NetworkIdentity* RemoteClientWorld::Spawn(const SpawnMessage& message) {
    const std::string what = "Spawn of object " + std::to_string(message.netId) + " dropped: ";
    if (message.netId == 0 || !Resources::HasTemplate(message.templateName)) {
        Log::Error(what + "unknown template '" + message.templateName + "'");
        return nullptr;
    }
    GameObject* object = Resources::Instantiate(message.templateName, message.position, message.rotation);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform().setLocalScale(message.scale);
    NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error(what + "template '" + message.templateName + "' has no NetworkIdentity");
        engine::Destroy(*object);
        return nullptr;
    }
    if (message.persistent) {
        DontDestroyOnLoad(*object);
    }
    identity->CollectBehaviours();
    // The id and the scene flag are set before the state is read, so code that runs during the
    // reading can use them.
    identity->m_netId = message.netId;
    identity->m_sceneObject = message.sceneObject;
    if (!identity->DeserializeState(message.payload, true)) {
        Log::Error(what + "malformed state");
        // Back to the unspawned mark before the half-read copy is destroyed.
        identity->m_netId = 0;
        engine::Destroy(*object);
        return nullptr;
    }
    return identity;
}

bool RemoteClientWorld::ApplyState(NetworkIdentity& identity, std::span<const std::uint8_t> state,
                                   bool initialState) {
    return identity.DeserializeState(state, initialState);
}

void RemoteClientWorld::Release(NetworkIdentity& identity) {
    if (identity.m_sceneObject) {
        // The object stays in its scene, but a later TakeOverScene on that scene would destroy it.
        identity.m_netId = 0;
    } else {
        engine::Destroy(identity.gameObject());
    }
}

} // namespace engine
