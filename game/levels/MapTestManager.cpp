/*
 * Builds the map under test and, when the test ends, asks the server for the way back. LoadMap
 * takes the map from the text in the network context or from a path found in the mail, and
 * OnLevelEnded chooses between home and the editor by the same IsSharedMap test. m_path links the
 * two: the path LoadMap settles on is the one mailed back to the editor.
 */
#include "game/levels/MapTestManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tilemap/TileLayer.hpp"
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

void MapTestManager::LoadMap() {
    MapLoader* loader = m_mapLoader.get();
    if (loader == nullptr) {
        return;
    }
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    // IsSharedMap is true only when there is a context, so it must stand first: it guards the use
    // of the pointer after it. A shared map whose text is absent falls through to the path below.
    if (IsSharedMap() && context->LevelAsset()) {
        loader->LoadLevelFromString(*context->LevelAsset(), false);
        return;
    }
    // The present m_path is passed as the default, so it stays in force when no path was mailed.
    m_path = Mail::GetPackage<std::string>(Scenes::MAP_TEST, MailKeys::MAP_PATH, m_path);
    loader->LoadLevelFromPath(m_path, false);
    if (Mail::HasPackage(Scenes::MAP_TEST, MailKeys::MAP_START_X) &&
        Mail::HasPackage(Scenes::MAP_TEST, MailKeys::MAP_START_Y)) {
        PlaceStart(*loader, Mail::GetPackage<int>(Scenes::MAP_TEST, MailKeys::MAP_START_X, 0),
                   Mail::GetPackage<int>(Scenes::MAP_TEST, MailKeys::MAP_START_Y, 0));
    }
}

void MapTestManager::PlaceStart(const MapLoader& loader, int x, int y) {
    const auto* map = loader.GetComponent<engine::TileLayerGroup>();
    const engine::TileLayer* environment = map != nullptr ? map->FindLayer("Environment") : nullptr;
    // Half a unit is added to reach the middle of the cell: cell (3, -2) becomes the point (3.5,
    // -1.5).
    const engine::Vector3 cell{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f};
    bool moved = false;
    if (environment != nullptr) {
        for (engine::GameObject* object : environment->carriedObjects().objects()) {
            // The loop does not stop at the first match, so several start markers all end up on
            // the same point.
            if (object->templateName() == LevelStage::PLAYER_START_TEMPLATE) {
                object->transform().setPosition(cell);
                moved = true;
            }
        }
    }
    // Reached with nothing moved when the layer is absent or holds no start marker; one is then
    // made at the cell.
    if (!moved) {
        engine::Resources::Instantiate(std::string(LevelStage::PLAYER_START_TEMPLATE), cell);
    }
}

void MapTestManager::OnLevelEnded() {
    if (IsSharedMap()) {
        ServerRequest::Send(ReturnHomeMessage{});
        return;
    }
    // Mailed before the request goes out, so the path is already waiting when the editor scene
    // opens.
    Mail::AddPackage(Scenes::MAP_EDITOR, MailKeys::MAP_PATH, m_path);
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::MAP_EDITOR)});
}
