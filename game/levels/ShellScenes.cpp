/*
 * Builds the map editor's scene: a camera, the map layers with their loader, the EditorManager and
 * a window that offers the way home. BuildMapEditor only sets up the loader and leaves the loading
 * to its start, unlike the play scenes, which fill their layers while the scene is built. The home
 * button asks the server for the scene change and does not switch scenes itself.
 */
#include "game/levels/LevelScenes.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/EditorManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/ui/Canvas.hpp"

#include <memory>

namespace {

// The middle of the template map, where a new map is seen whole.
constexpr engine::Vector3 EDITOR_CAMERA_POINT{14.0f, 1.5f, -10.0f};
constexpr engine::Vector2 SHELL_WINDOW{720.0f, 380.0f};
// The map a new map starts from.
constexpr std::string_view TEMPLATE_MAP = "levels/template";

// A window saying that this part of the game is on its way, with the way home.
void AddComingSoon(const char* titleKey, const char* textKey, std::function<void()> goHome) {
    engine::GameObject& canvas = engine::GameObject::Create("Coming Soon");
    canvas.AddComponent<engine::ui::Canvas>();
    const UiFactory::WindowParts window = UiFactory::Window(canvas.transform(), "Window", SHELL_WINDOW,
                                                            520.0f, titleKey, {0.0f, -20.0f}, false);
    // At 640 of the window's 720 the text keeps 40 free on either side.
    UiFactory::Label(window.frame, "Text", textKey, 32,
                     UiPlace::At({0.5f, 0.5f}, {640.0f, 80.0f}, {0.0f, 40.0f}));
    // The callback is moved on to the button here, so goHome must not be used after this call.
    UiFactory::WideButton(window.frame, "Home", true, "ui.common.home", "ui/icon_home",
                          UiPlace::At({0.5f, 0.0f}, {300.0f, 104.0f}, {0.0f, 40.0f}), std::move(goHome));
}

void AddStillCamera(engine::Vector3 position) {
    LevelStage::AddCamera(position).gameObject().AddComponent<CameraFollow>().m_dump = 0.0f;
}

} // namespace

void BuildMapEditor(engine::Scene& /*scene*/) {
    AddStillCamera(EDITOR_CAMERA_POINT);
    engine::TileLayerGroup& map = LevelStage::AddMapLayers(LevelStage::Tiles());
    auto& loader = map.gameObject().AddComponent<MapLoader>();
    // When the template text can't be loaded, m_mapAsset stays as it was and the scene is built
    // all the same. Otherwise the text is moved into an object of its own, because the optional
    // ends with this block.
    if (std::optional<engine::TextAsset> asset = engine::Resources::LoadText(TEMPLATE_MAP)) {
        loader.m_mapAsset = std::make_shared<engine::TextAsset>(std::move(*asset));
    }
    loader.m_path = std::string(EditorManager::DEFAULT_PATH);
    // The load waits for the loader's start, so the asset and the path have to be set by then.
    loader.m_loadOnStart = true;
    auto& manager = engine::GameObject::Create("EditorManager").AddComponent<EditorManager>();
    manager.m_mapLoader = &loader;
    // The lambda captures nothing, so it can be called long after this function has returned.
    AddComingSoon("ui.home.editor", "ui.dialog.map_editor.coming",
                  [] { ServerRequest::Send(LoadSceneMessage{std::string(Scenes::HOME)}); });
}
