#include "game/levels/MapTestManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"

#include "engine/tilemap/TileLayerGroup.hpp"

const Messenger::HandlerTable& MapTestManager::handlerTable() const {
    static const Messenger::HandlerTable table{{Events::ServerOnLevelEnded, &MapTestManager::OnLevelEnded}};
    return table;
}

bool MapTestManager::IsSharedMap() {
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    return context != nullptr && context->CurrentLoadType() == Network::LoadType::MapTest;
}

void MapTestManager::Awake() {
    Messenger::RegisterAll(this);
}

void MapTestManager::Start() {
    MapLoader* loader = m_mapLoader.get();
    if (loader == nullptr) {
        return;
    }
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    if (IsSharedMap() && context->LevelAsset()) {
        loader->LoadLevelFromString(*context->LevelAsset());
    } else {
        m_path = Mail::GetPackage<std::string>(MailKeys::MAP_PATH, m_path);
        loader->LoadLevelFromPath(m_path);
    }
    if (const auto* map = loader->GetComponent<engine::TileLayerGroup>()) {
        LevelStage::FitCamera(*map);
    }
}

void MapTestManager::OnLevelEnded() {
    if (IsSharedMap()) {
        ServerRequest::Send(ReturnHomeMessage{});
        return;
    }
    Mail::AddPackage(Scenes::MAP_EDITOR, MailKeys::MAP_PATH, m_path);
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::MAP_EDITOR)});
}
