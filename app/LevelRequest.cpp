#include "app/LevelRequest.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadRequests.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkClient.hpp"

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
    engine::GameObject& object = engine::GameObject::Create("LevelRequest");
    engine::DontDestroyOnLoad(object);
    auto& request = object.AddComponent<LevelRequest>();
    request.m_level = *level;
    return &request;
}

void LevelRequest::Update() {
    const engine::NetworkClient* client = engine::NetworkClient::activeInstance();
    if (client == nullptr || !client->isConnected() ||
        engine::Engine::Get().scenes().activeScene().name() != Scenes::HOME) {
        return;
    }
    Context::Instance()->SetCurrentLevelId(m_level.m_id);
    if (LoadRequests::Level(m_level)) {
        engine::Destroy(gameObject());
    }
}
