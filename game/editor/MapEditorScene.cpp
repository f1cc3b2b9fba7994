/*
 * Puts the map editor scene together in code: the map with its loader, the core that edits it, the
 * camera, the touch surface and the controls on one canvas. Static tables describe the layer tabs
 * and their palettes, and the builders turn each row into a toggle with a selector component that
 * points at the core. The core is the meeting point, so it is created after the map it works on
 * and before the camera, surface and controls that refer to it. Button and switch handlers hold a
 * Ref to their target and look it up at each press. The editor's window builders and the map
 * list's entry template are handed out here too.
 */
#include "game/editor/MapEditorScene.hpp"

#include "game/editor/EditorUI.hpp"
#include "game/editor/MapAutosave.hpp"
#include "game/editor/MapEditorCamera.hpp"
#include "game/editor/MapEditorCore.hpp"
#include "game/editor/MapEditorDialog.hpp"
#include "game/editor/MapEditorMenuDialog.hpp"
#include "game/editor/MapEditorWorkspace.hpp"
#include "game/editor/MapNameItem.hpp"
#include "game/editor/MarkerPictures.hpp"
#include "game/editor/PaletteToggle.hpp"
#include "game/editor/ToggleItemSelector.hpp"
#include "game/editor/ToggleLayerSelector.hpp"
#include "game/editor/UndoButtons.hpp"
#include "game/levels/EditorManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileData.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <span>

namespace {

// The middle of the template map, where a new map is seen whole.
constexpr engine::Vector3 EDITOR_CAMERA_POINT{14.0f, 1.5f, -10.0f};
// Loaded as text and given to the map loader as its asset; the palettes do not depend on it.
constexpr std::string_view TEMPLATE_MAP = "levels/template";

// Control sizes, reference pixels of a 720-pixel-high canvas: every control is more than a tenth of
// the screen's height, so a finger hits it.
constexpr float CONTROL_SIZE = 96.0f;
// One control and the gap after it: 96 + 16. Changing CONTROL_SIZE alone changes the gap.
constexpr float CONTROL_STEP = 112.0f;
constexpr float EDGE_MARGIN = 20.0f;
// The palette's row, and the layer tabs' row over it, from the bottom of the screen.
constexpr float ROW_Y = 16.0f;
// Six tabs from the left margin end at 20 + 6 * 184 + 5 * 10 = 1174 reference pixels, so a seventh
// tab or a wider one needs a check against the narrowest screen.
constexpr engine::Vector2 TAB_SIZE{184.0f, 80.0f};
constexpr float TAB_GAP = 10.0f;
// The palette row ends at 16 + 96 = 112, so the tabs start 12 above it.
constexpr float TAB_Y = 124.0f;
constexpr int TAB_TEXT_SIZE = 22;
// The tabs end at 124 + 80 = 204; the panel reaches 12 beyond them. Change it together with TAB_Y
// and TAB_SIZE.
constexpr float PANEL_HEIGHT = 216.0f;
constexpr engine::Color PANEL_COLOR{0.114f, 0.149f, 0.231f, 0.45f};
constexpr engine::Color ACCENT{1.0f, 0.788f, 0.235f, 1.0f};

// One entry of a palette: a brush or the eraser by its value, or the tile that carries an object by
// the object's template name (the tile set says which tile that is).
struct PaletteItem {
    // Painted as it is only when `carried` is empty; otherwise AddPalette replaces it with the
    // value of the carrying tile.
    std::uint32_t value;
    // Empty for brushes and the eraser, which need no lookup in the tile set.
    std::string_view carried;
    std::string_view picture;
};

// Stands last in every palette, so the item that starts on is a real brush or object.
constexpr PaletteItem ERASER_ITEM{engine::TileData::EMPTY_VALUE, "", "editor/icon_eraser"};
constexpr PaletteItem Brush(int id, std::string_view picture) {
    return {engine::TileData::Brush(id).value, "", picture};
}
// The empty value is a placeholder: the carrying tile's index is known only once the tile set is
// loaded, so AddPalette fills it in.
constexpr PaletteItem Carrier(std::string_view templateName, std::string_view picture) {
    return {engine::TileData::EMPTY_VALUE, templateName, picture};
}

// The order here is the order on screen, and the first item that gets built starts on.
constexpr std::array<PaletteItem, 3> GROUND_ITEMS{{
    Brush(1, "tiles/ground_000"),
    Brush(2, "tiles/platform_single"),
    ERASER_ITEM,
}};
constexpr std::array<PaletteItem, 2> BACKGROUND_ITEMS{{Brush(3, "tiles/bricks_000"), ERASER_ITEM}};
constexpr std::array<PaletteItem, 2> WIRE_ITEMS{{Brush(4, "tiles/wire_068"), ERASER_ITEM}};
constexpr std::array<PaletteItem, 7> OBJECT_ITEMS{{
    Carrier("PlayerStart", "editor/marker_start"),
    Carrier("Exit", "world/exit"),
    Carrier("Chest", "world/chest"),
    Carrier("Crate", "world/crate"),
    Carrier("Ball", "world/ball"),
    Carrier("Bomb", "world/bomb"),
    ERASER_ITEM,
}};
constexpr std::array<PaletteItem, 2> COIN_ITEMS{{Carrier("Coin", "world/coin"), ERASER_ITEM}};
constexpr std::array<PaletteItem, 7> ENEMY_ITEMS{{
    Carrier("Frog", "enemies/frog"),
    Carrier("Runner", "enemies/runner"),
    Carrier("Turret", "enemies/turret_base"),
    Carrier("Trap", "enemies/trap"),
    Carrier("Mine", "world/mine"),
    Carrier("Spikes", "world/spikes"),
    ERASER_ITEM,
}};

// A tab of the layer row: the layer it paints, its caption and picture, and its palette. Objects, coins
// and enemies share the layer whose tiles carry objects.
struct LayerEntry {
    std::string_view layer;
    // The caption's text key, also used to name the tab and palette objects, because the layer
    // name is shared by three entries and would not tell them apart.
    std::string_view labelKey;
    std::string_view picture;
    // A view of one of the constant arrays above; those live as long as the program, so the view
    // stays valid.
    std::span<const PaletteItem> items;
};
// The position in this table gives the tab its place in the row, and the first entry is the layer
// that starts on.
const std::array<LayerEntry, 6> LAYERS{{
    {"Ground", "ui.editor.ground", "tiles/ground_000", GROUND_ITEMS},
    {"Background", "ui.editor.background", "tiles/bricks_000", BACKGROUND_ITEMS},
    {"Wires", "ui.editor.wires", "tiles/wire_068", WIRE_ITEMS},
    {"Environment", "ui.editor.objects", "world/crate", OBJECT_ITEMS},
    {"Environment", "ui.editor.coins", "world/coin", COIN_ITEMS},
    {"Environment", "ui.editor.enemies", "enemies/frog", ENEMY_ITEMS},
}};

// Makes `face` a switch whose `check` object marks the on state. The button's click is bound to an
// empty action: what a switch changes is added by the caller, through Bind or a selector
// component. `exclusive` is set for tabs and palette items, where one of a row is on, and left off
// for the mode and hide switches.
PaletteToggle& BindToggle(engine::ui::Image& face, engine::GameObject& check, bool exclusive) {
    auto& button = face.gameObject().AddComponent<engine::ui::Button>();
    ClickHandler::Bind(button, [] {});
    auto& toggle = face.gameObject().AddComponent<PaletteToggle>();
    toggle.m_check = &check;
    toggle.m_exclusive = exclusive;
    return toggle;
}

// A round switch showing `picture`; while it is on, the yellow face (and `onPicture`, when given)
// shows instead.
PaletteToggle& Toggle(engine::Transform& parent, std::string name, std::string_view picture,
                      std::string_view onPicture, const UiPlace& place, bool exclusive) {
    engine::ui::Image& face = UiFactory::Picture(parent, std::move(name), "ui/button_round", place);
    // A control 96 wide gets an icon of 57.6, raised by 4 from the centre.
    const float iconSize = place.size.x * 0.6f;
    const UiPlace icon = UiPlace::At({0.5f, 0.5f}, {iconSize, iconSize}, {0.0f, 4.0f});
    // Drawn in order: a yellow face alone lies under the icon, one with its own picture over it.
    if (onPicture.empty()) {
        // The check is created before the icon, so the yellow face does not cover the picture.
        engine::ui::Image& check =
            UiFactory::Picture(face.transform(), "Check", "ui/button_round", UiPlace::Fill(), ACCENT);
        UiFactory::Picture(face.transform(), "Icon", picture, icon);
        return BindToggle(face, check.gameObject(), exclusive);
    }
    // Here the plain icon comes first, so the check, created after it, covers it while the switch
    // is on.
    UiFactory::Picture(face.transform(), "Icon", picture, icon);
    engine::ui::Image& check =
        UiFactory::Picture(face.transform(), "Check", "ui/button_round", UiPlace::Fill(), ACCENT);
    // A child of the check, so the second picture comes and goes with the yellow face and needs no
    // handling of its own.
    UiFactory::Picture(check.transform(), "Icon", onPicture, icon);
    return BindToggle(face, check.gameObject(), exclusive);
}

// Slots count from the right edge leftwards: slot 0 is 20 from the edge, slot 2 is 20 + 2 * 112 =
// 244 from it.
UiPlace TopRight(int slot) {
    return {{1.0f, 1.0f},
            {1.0f, 1.0f},
            {1.0f, 1.0f},
            {CONTROL_SIZE, CONTROL_SIZE},
            {-EDGE_MARGIN - CONTROL_STEP * static_cast<float>(slot), -EDGE_MARGIN}};
}

// `x` is the distance of the control's left edge from the left side of the parent; the height is
// fixed to the palette row.
UiPlace BottomLeft(float x) {
    return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {CONTROL_SIZE, CONTROL_SIZE}, {x, ROW_Y}};
}

// The palette of one layer: a toggle per item, one of them on, in a row from `left`.
engine::GameObject& AddPalette(engine::Transform& panel, const LayerEntry& entry, float left,
                               MapEditorCore& core, const std::shared_ptr<const engine::TileSet>& tiles) {
    // All palettes fill the same panel and start at the same `left`, so they lie over each other;
    // the tab's selector is given its own one to tell them apart.
    engine::GameObject& palette =
        UiFactory::Element(panel, std::string(entry.labelKey) + " Palette", UiPlace::Fill());
    // Counts the items built, not the table's rows, so an item left out leaves no gap. If the tile
    // set had no tile for "Exit", "Chest" would move up to the second place, at 20 + 112 = 132.
    int shown = 0;
    for (const PaletteItem& item : entry.items) {
        std::uint32_t value = item.value;
        if (!item.carried.empty()) {
            // Without a tile set the lookup gives nothing: the objects are logged and left out,
            // while brushes and the eraser are still built.
            const std::optional<std::uint16_t> carrier =
                tiles ? tiles->FindCarrier(item.carried) : std::nullopt;
            if (!carrier) {
                engine::Log::Error("MapEditor: the tile set has no tile carrying '" +
                                   std::string(item.carried) + "'; the palette leaves it out");
                continue;
            }
            // From here a carried object is painted like any other tile, by its value.
            value = engine::TileData::Tile(*carrier).value;
        }
        PaletteToggle& toggle = Toggle(palette.transform(), "Item " + std::to_string(shown), item.picture, "",
                                       BottomLeft(left + CONTROL_STEP * static_cast<float>(shown)), true);
        // The first item built starts on. This is set before the selector is added below, so the
        // selector takes no part in it.
        toggle.setIsOnWithoutNotify(shown == 0);
        ++shown;
        auto& selector = toggle.gameObject().AddComponent<ToggleItemSelector>();
        selector.m_tileData = {value};
        selector.m_mapEditorCore = &core;
        selector.m_tileset = tiles;
    }
    return palette;
}

// A tab of the layer row: the layer's picture and caption, on the yellow face while it is on.
PaletteToggle& LayerTab(engine::Transform& parent, const LayerEntry& entry, const UiPlace& place) {
    engine::ui::Image& face =
        UiFactory::Panel(parent, std::string(entry.labelKey), "ui/button_secondary", place);
    // Created before the icon and the label, so both stay readable on the yellow face.
    engine::ui::Image& check =
        UiFactory::Panel(face.transform(), "Check", "ui/button_primary", UiPlace::Fill());
    // With a tab 80 high the icon is 40 wide and centred 32 from the left. The label gives up 40 +
    // 20 = 60 of the width and moves right by half of that, so in a tab of 184 it covers 60 to
    // 184, clear of the icon.
    const float iconSize = place.size.y * 0.5f;
    UiFactory::Picture(face.transform(), "Icon", entry.picture,
                       UiPlace::At({0.0f, 0.5f}, {iconSize, iconSize}, {iconSize * 0.5f + 12.0f, 4.0f}));
    UiFactory::Label(face.transform(), "Label", std::string(entry.labelKey), TAB_TEXT_SIZE,
                     {{0.0f, 0.0f},
                      {1.0f, 1.0f},
                      {0.5f, 0.5f},
                      {-iconSize - 20.0f, 0.0f},
                      {(iconSize + 20.0f) * 0.5f, 4.0f}});
    return BindToggle(face, check.gameObject(), true);
}

// The draw mode's panel along the bottom: the layer tabs over the current layer's palette, hide and
// clear on the right. It is see-through, so the level shows behind it.
engine::GameObject& AddDrawPanel(engine::Transform& canvas, MapEditorCore& core,
                                 const std::shared_ptr<const engine::TileSet>& tiles) {
    // No picture name, just the colour: stretched over the full width by its anchors, with a width
    // of 0 added to them and a fixed height.
    engine::ui::Image& panel =
        UiFactory::Picture(canvas, "Draw Panel", "",
                           {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, PANEL_HEIGHT}, {}}, PANEL_COLOR);
    engine::GameObject& layers = UiFactory::Element(panel.transform(), "Layers", UiPlace::Fill());
    for (std::size_t i = 0; i < LAYERS.size(); ++i) {
        const LayerEntry& entry = LAYERS[i];
        // Each tab starts 184 + 10 = 194 after the one before: "Wires", at index 2, starts at 20 +
        // 388 = 408.
        const UiPlace place{{0.0f, 0.0f},
                            {0.0f, 0.0f},
                            {0.0f, 0.0f},
                            TAB_SIZE,
                            {EDGE_MARGIN + (TAB_SIZE.x + TAB_GAP) * static_cast<float>(i), TAB_Y}};
        PaletteToggle& toggle = LayerTab(layers.transform(), entry, place);
        toggle.setIsOnWithoutNotify(i == 0);
        auto& selector = toggle.gameObject().AddComponent<ToggleLayerSelector>();
        // The objects, coins and enemies tabs all pass "Environment", so switching among them
        // changes the palette but not the layer painted.
        selector.m_layerName = std::string(entry.layer);
        selector.m_mapEditorCore = &core;
        // The palette is a child of the panel, not of the tab, so its place does not depend on the
        // tab's.
        selector.m_itemsPanel = &AddPalette(panel.transform(), entry, EDGE_MARGIN, core, tiles);
    }

    // One step to the left of the clear button, which takes the corner: its right edge is 20 + 112
    // = 132 from the screen's.
    const UiPlace hidePlace{{1.0f, 0.0f},
                            {1.0f, 0.0f},
                            {1.0f, 0.0f},
                            {CONTROL_SIZE, CONTROL_SIZE},
                            {-EDGE_MARGIN - CONTROL_STEP, ROW_Y}};
    PaletteToggle& hide =
        Toggle(panel.transform(), "Hide", "editor/icon_eye", "editor/icon_eye_off", hidePlace, false);
    // On while the current layer is hidden.
    core.m_hideLayerToggle = &hide;
    // The switch says "hidden" and the core wants "visible", hence the negation: turning it on
    // calls SetLayerVisibility(false).
    hide.Bind([ref = engine::Ref<MapEditorCore>(&core)](bool hidden) {
        if (MapEditorCore* live = ref.get()) {
            live->SetLayerVisibility(!hidden);
        }
    });
    UiFactory::RoundButton(
        panel.transform(), "Clear", "editor/icon_clear",
        {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {CONTROL_SIZE, CONTROL_SIZE}, {-EDGE_MARGIN, ROW_Y}},
        ClickHandler::Call(core, &MapEditorCore::ClearLayer));
    return panel.gameObject();
}

// What the undo or the redo button does: `step` on the core while it is there.
std::function<void()> HistoryAction(MapEditorCore& core, bool (MapEditorCore::*step)()) {
    // Taking the step as a member pointer lets undo and redo share one handler. The bool the step
    // returns is dropped.
    return [ref = engine::Ref<MapEditorCore>(&core), step] {
        if (MapEditorCore* live = ref.get()) {
            (live->*step)();
        }
    };
}

} // namespace

void BuildMapEditor(engine::Scene& /*scene*/) {
    // First, so that it is the first to go when the scene is unloaded: the map is still whole then.
    auto& autosave = engine::GameObject::Create("MapAutosave").AddComponent<MapAutosave>();

    // The camera starts at the template's middle; MapEditorCamera is added to the same object
    // further down, once there is a core to give it.
    engine::Camera& camera = LevelStage::AddCamera(EDITOR_CAMERA_POINT);
    // One tile set serves both the map layers and the palettes, so a tile value picked in a
    // palette means the same tile on the map.
    const auto tiles = LevelStage::Tiles();
    engine::TileLayerGroup& map = LevelStage::AddMapLayers(tiles);
    auto& loader = map.gameObject().AddComponent<MapLoader>();
    // If the template cannot be loaded, the loader is left without an asset and the rest of the
    // editor is still built.
    if (std::optional<engine::TextAsset> asset = engine::Resources::LoadText(TEMPLATE_MAP)) {
        loader.m_mapAsset = std::make_shared<engine::TextAsset>(std::move(*asset));
    }
    loader.m_path = std::string(EditorManager::DEFAULT_PATH);
    // Nothing here calls the loader: it is set to load by itself when it starts, after its asset
    // and path are given.
    loader.m_loadOnStart = true;
    auto& manager = engine::GameObject::Create("EditorManager").AddComponent<EditorManager>();
    manager.m_mapLoader = &loader;

    auto& markers = map.gameObject().AddComponent<MarkerPictures>();
    // The start tile is marked on the layer that carries objects, with the same picture as its
    // palette item, so the player finds on the map what was picked.
    markers.m_layer = map.FindLayer("Environment");
    markers.m_templateName = std::string(LevelStage::PLAYER_START_TEMPLATE);
    markers.m_sprite = "editor/marker_start";

    // Every control below keeps a reference to the core, so it has to exist before they are set
    // up.
    auto& core = engine::GameObject::Create("MapEditorCore").AddComponent<MapEditorCore>();
    core.m_tilemapGroup = &map;
    auto& view = camera.gameObject().AddComponent<MapEditorCamera>();
    view.m_mapEditorCore = &core;
    view.m_camera = &camera;
    // Filled in only now, because the autosave object is created before the core and the manager
    // exist.
    autosave.m_mapEditorCore = &core;
    autosave.m_editorManager = &manager;

    engine::GameObject& canvasObject = engine::GameObject::Create("Editor Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    // The first child of the canvas, so the controls added after it lie in front and a press on a
    // button does not paint the map beneath.
    engine::GameObject& surface = UiFactory::Element(canvas, "Workspace", UiPlace::Fill());
    surface.AddComponent<engine::ui::Graphic>();
    auto& workspace = surface.AddComponent<MapEditorWorkspace>();
    workspace.m_mapEditorCore = &core;
    workspace.m_camera = &camera;
    workspace.m_mapEditorCamera = &view;

    // Where "test from here" starts the player: the middle of the view.
    engine::ui::Image& here =
        UiFactory::Picture(canvas, "Here", "editor/icon_here", UiPlace::At({0.5f, 0.5f}, {56.0f, 56.0f}),
                           {1.0f, 1.0f, 1.0f, 0.7f});
    // The marker lies over the middle of the surface; as a raycast target it would take the
    // presses there and that spot could not be painted.
    here.setRaycastTarget(false);

    auto& ui = canvasObject.AddComponent<EditorUI>();
    UiFactory::RoundButton(
        canvas, "Menu", "editor/icon_menu",
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {CONTROL_SIZE, CONTROL_SIZE}, {EDGE_MARGIN, -EDGE_MARGIN}},
        ClickHandler::Call(ui, &EditorUI::OnMenu));
    // The pictures show the current mode: the view icon while off, the draw icon while on, when
    // the handler passes true to the core.
    PaletteToggle& mode = Toggle(canvas, "Mode", "editor/icon_view", "editor/icon_draw", TopRight(0), false);
    mode.Bind([ref = engine::Ref<MapEditorCore>(&core)](bool draw) {
        if (MapEditorCore* live = ref.get()) {
            live->ChangeEditorState(draw);
        }
    });
    UiFactory::RoundButton(
        canvas, "Test Here", "editor/icon_here", TopRight(1),
        [manager = engine::Ref<EditorManager>(&manager), camera = engine::Ref<engine::Camera>(&camera)] {
            EditorManager* live = manager.get();
            const engine::Camera* eye = camera.get();
            if (live != nullptr && eye != nullptr) {
                const engine::Vector3 at = eye->transform().position();
                // Rounded down, not cut off, so that cells left of or below zero come out right: x
                // = -0.5 lies in cell -1, while a plain cast would give 0. From the starting view,
                // (14.0, 1.5) gives cell (14, 1).
                live->PlayFrom(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
            }
        });
    auto& history = canvasObject.AddComponent<UndoButtons>();
    history.m_mapEditorCore = &core;
    // Redo takes slot 2 and undo slot 3, so undo stands to the left of redo. UndoButtons keeps
    // both buttons beside the core.
    history.m_redo = &UiFactory::RoundButton(canvas, "Redo", "editor/icon_redo", TopRight(2),
                                             HistoryAction(core, &MapEditorCore::Redo));
    history.m_undo = &UiFactory::RoundButton(canvas, "Undo", "editor/icon_undo", TopRight(3),
                                             HistoryAction(core, &MapEditorCore::Undo));
    // The core's m_ui is the draw panel alone, so the menu, mode, test and history buttons on the
    // canvas stay outside it.
    core.m_ui = &AddDrawPanel(canvas, core, tiles);
}

// Returns functions, not windows: nothing is built until a builder is called with a parent. The
// lambdas hand each dialog back as a plain Dialog&, so different window types fit one list.
std::vector<DialogSystem::WindowBuilder> MapEditorContent::Windows() {
    return {[](engine::Transform& parent) -> Dialog& { return MapEditorDialog::Build(parent); },
            [](engine::Transform& parent) -> Dialog& { return MapEditorMenuDialog::Build(parent); }};
}

// MapEditorDialog names this template in its m_mapNameItemPfb setting, so it has to be registered
// before that list makes entries.
void MapEditorContent::RegisterTemplates() {
    MapNameItem::RegisterTemplate();
}
