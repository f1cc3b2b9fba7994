/*
 * Holds a request for a level until the run can send it. Both public factories wrap their request
 * in a closure and put it on an object that outlives scene changes, and Update tries the closure
 * frame by frame until it reports success.
 */
#include "app/LevelRequest.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/LoadRequests.hpp"
#include "game/network/ServerRequest.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkClient.hpp"

namespace {

// The number a run of generated levels starts from, as the summary counts them.
constexpr int FIRST_GENERATED_LEVEL = 1;

} // namespace

LevelRequest& LevelRequest::Create(std::function<bool()> send) {
    engine::GameObject& object = engine::GameObject::Create("LevelRequest");
    engine::DontDestroyOnLoad(object);
    auto& request = object.AddComponent<LevelRequest>();
    request.m_send = std::move(send);
    return request;
}

LevelRequest* LevelRequest::Create(int levelId) {
    const LevelItemData* level = Context::Instance()->FindLevelViewDataById(levelId);
    if (level == nullptr) {
        std::string known;
        for (const LevelItemData& item : Context::LevelViewData().m_items) {
            known += (known.empty() ? "" : ", ") + std::to_string(item.m_id);
        }
        engine::Log::Error("Unknown level " + std::to_string(levelId) + ". Known levels: " + known);
        return nullptr;
    }
    // The closure owns a copy of the catalogue entry, since it may run many frames later. The
    // current level id is set before the request goes out, and again on each retry.
    return &Create([item = *level] {
        Context::Instance()->SetCurrentLevelId(item.m_id);
        return LoadRequests::Level(item);
    });
}

LevelRequest* LevelRequest::CreateGenerated(int complexity, int seed) {
    return &Create([complexity, seed] {
        return ServerRequest::Send(LoadGeneratorLevelMessage{FIRST_GENERATED_LEVEL, complexity, seed});
    });
}

void LevelRequest::Update() {
    const engine::NetworkClient* client = engine::NetworkClient::activeInstance();
    // Waits for both conditions at once: a connected client and the home scene as the active one.
    if (client == nullptr || !client->isConnected() ||
        engine::Engine::Get().scenes().activeScene().name() != Scenes::HOME) {
        return;
    }
    // A false result leaves the object in place, so the next Update tries again; a true one
    // removes it and ends the asking.
    if (m_send()) {
        engine::Destroy(gameObject());
    }
}
