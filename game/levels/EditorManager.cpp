/*
 * Freezes physics while a map is edited and carries the map from the editor into a test run. The
 * file path comes in through scene mail in Start and goes out through the test scene's mail in
 * Play, which saves first and then asks for that scene to be loaded. The save event and Play both
 * end in Save, where a failed write shows a toast.
 */
#include "game/levels/EditorManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/physics/Physics2D.hpp"

const Messenger::HandlerTable& EditorManager::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnMapEditorSaveMap, &EditorManager::OnMapEditorSaveMap}};
    return table;
}

void EditorManager::Awake() {
    Messenger::RegisterAll(this);
    // The switch is global to the physics, not tied to this scene, so OnDestroy has to turn it
    // back on.
    engine::Physics2D::setAutoSimulation(false);
}

void EditorManager::OnDestroy() {
    // The manager goes with the editor scene, before the scene's unload is announced.
    engine::Physics2D::setAutoSimulation(true);
}

void EditorManager::Start() {
    m_path = Mail::GetPackage<std::string>(MailKeys::MAP_PATH, std::string(DEFAULT_PATH));
}

void EditorManager::Play() {
    OnMapEditorSaveMap();
    Mail::AddPackage(Scenes::MAP_TEST, MailKeys::MAP_PATH, m_path);
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::MAP_TEST)});
}

void EditorManager::PlayFrom(int x, int y) {
    // The start cell has to be in the test scene's mail before Play, which requests the scene
    // change.
    Mail::AddPackage(Scenes::MAP_TEST, MailKeys::MAP_START_X, x);
    Mail::AddPackage(Scenes::MAP_TEST, MailKeys::MAP_START_Y, y);
    Play();
}

void EditorManager::OnMapEditorSaveMap() {
    Save();
}

bool EditorManager::Save() {
    MapLoader* loader = m_mapLoader.get();
    if (loader == nullptr) {
        return false;
    }
    if (loader->SaveCurrentMap()) {
        return true;
    }
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        Toast::Show(localization->GetTextByKey(SAVE_FAILED_TEXT_KEY));
    }
    return false;
}
