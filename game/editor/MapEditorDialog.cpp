/*
 * Builds and runs the window where maps are listed, named, opened for editing, played and deleted.
 * UpdateMapNamesList fills m_mapsList and m_damagedMaps from MapLibrary, and OnInputTextChanged
 * sets the buttons and the message from those lists and the typed text, so it has to run after a
 * refresh of the list. Edit and Play pass the typed name through TakeTypedName, which sets the
 * current name and path, then leave a map path in Mail before asking for the scene. Delete first
 * waits for the answer of a popup.
 */
#include "game/editor/MapEditorDialog.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/MapData.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr engine::Vector2 MAPS_WINDOW{1060.0f, 640.0f};
constexpr engine::Vector2 LIST_VIEW{470.0f, 370.0f};
constexpr engine::Vector2 LIST_AT{-260.0f, 30.0f};
constexpr engine::Color LIST_COLOR{0.9f, 0.92f, 0.95f, 1.0f};
constexpr float ENTRY_SPACING = 12.0f;
constexpr engine::Vector2 ACTION{380.0f, 100.0f};
constexpr float RIGHT_X = 250.0f; // the right column's centre from the window's centre
constexpr engine::Color MESSAGE_INK{0.78f, 0.18f, 0.2f, 1.0f};
constexpr engine::Color PLACEHOLDER_INK{0.114f, 0.149f, 0.231f, 0.45f};

bool Offline() {
    // No network manager counts as offline, so editing stays possible without one.
    const Network::ZetNetworkManager* network = Network::ZetNetworkManager::Instance();
    return network == nullptr || network->NetworkType() == Network::ZetNetworkType::Offline;
}

} // namespace

MapEditorDialog& MapEditorDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window = UiFactory::Window(parent, "MapEditorDialog", MAPS_WINDOW, 440.0f,
                                                            "ui.dialog.map_editor.title", {0.0f, -10.0f});
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<MapEditorDialog>();
    dialog.m_root = &frame;

    // The backing is 16 units larger than the viewport, 486 by 386 around 470 by 370, which leaves
    // a border of 8 units on each side.
    UiFactory::Picture(frame, "List", "",
                       UiPlace::At({0.5f, 0.5f}, LIST_VIEW + engine::Vector2{16.0f, 16.0f}, LIST_AT),
                       LIST_COLOR);
    engine::GameObject& viewport =
        UiFactory::Element(frame, "Viewport", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, LIST_VIEW, LIST_AT});
    viewport.AddComponent<engine::ui::Graphic>();
    viewport.AddComponent<engine::ui::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    // Hung from the viewport's top edge with no height yet; AddEntry makes it taller with each
    // row, and it grows downwards because its pivot is at the top.
    engine::GameObject& content = UiFactory::Element(
        viewport.transform(), "Content", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {LIST_VIEW.x, 0.0f}, {}});
    scroll.setContent(content.GetComponent<engine::ui::RectTransform>());
    dialog.m_content = &content.transform();
    dialog.m_scrollRect = &scroll;

    UiFactory::Label(frame, "Name Caption", "ui.dialog.map_editor.name", 28,
                     UiPlace::At({0.5f, 0.5f}, {ACTION.x, 40.0f}, {RIGHT_X, 185.0f}));
    engine::ui::Image& field =
        UiFactory::Panel(frame, "Name Field", "ui/button_secondary",
                         UiPlace::At({0.5f, 0.5f}, {ACTION.x, 96.0f}, {RIGHT_X, 125.0f}));
    // Stretched over the whole field but 36 units narrower: in a field 380 wide the text gets 344,
    // 18 free on either side. Text and placeholder share this place, so they line up.
    const UiPlace inside{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-36.0f, 0.0f}, {0.0f, 6.0f}};
    auto& textField = field.gameObject().AddComponent<engine::ui::InputField>();
    // Names longer than a file name may be are refused with a reason; the limit only keeps a pasted
    // text from growing the field without end.
    textField.setCharacterLimit(static_cast<int>(MapLibrary::MAX_NAME_BYTES));
    textField.setTextComponent(&UiFactory::Text(field.transform(), "Text", "", 36, inside));
    textField.setPlaceholder(&UiFactory::Label(field.transform(), "Placeholder", "ui.dialog.map_editor.new",
                                               36, inside, PLACEHOLDER_INK));
    dialog.m_textField = &textField;
    dialog.m_messageText =
        &UiFactory::Text(frame, "Message", "", 24,
                         UiPlace::At({0.5f, 0.5f}, {ACTION.x + 60.0f, 60.0f}, {RIGHT_X, 48.0f}), MESSAGE_INK);

    dialog.m_editButton =
        &UiFactory::WideButton(frame, "Edit", true, "ui.dialog.map_editor.edit", "ui/icon_editor",
                               UiPlace::At({0.5f, 0.5f}, ACTION, {RIGHT_X, -40.0f}),
                               ClickHandler::Call(dialog, &MapEditorDialog::OnEditClicked));
    dialog.m_playButton =
        &UiFactory::WideButton(frame, "Play", false, "ui.dialog.map_editor.play", "ui/icon_play",
                               UiPlace::At({0.5f, 0.5f}, ACTION, {RIGHT_X, -150.0f}),
                               ClickHandler::Call(dialog, &MapEditorDialog::OnPlayClicked));
    UiFactory::WideButton(frame, "Delete", false, "ui.dialog.map_editor.delete", "editor/icon_clear",
                          UiPlace::At({0.5f, 0.5f}, {ACTION.x, ACTION.y}, {RIGHT_X, -260.0f}),
                          ClickHandler::Call(dialog, &MapEditorDialog::OnDeleteClicked));
    UiFactory::WideButton(frame, "Copy Levels", false, "ui.dialog.map_editor.copy_levels", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, {LIST_VIEW.x, ACTION.y}, {LIST_AT.x, -260.0f}),
                          ClickHandler::Call(dialog, &MapEditorDialog::OnCopyLevelsClicked));
    UiFactory::RoundButton(frame, "Close", "ui/icon_close",
                           UiPlace::At({1.0f, 1.0f}, {96.0f, 96.0f}, {24.0f, 24.0f}),
                           ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    // The window is built closed; its list is filled when OnShow fires, not here.
    dialog.HideImmediately();
    return dialog;
}

void MapEditorDialog::Awake() {
    // Both subscriptions are held in members, since the callbacks capture this dialog.
    m_onShow = OnShow.Add([this] { MapEditorDialogOnShow(); });
    if (engine::ui::InputField* field = m_textField.get()) {
        m_textChanged =
            field->onValueChanged().Add([this](const std::string& text) { OnInputTextChanged(text); });
    }
}

void MapEditorDialog::MapEditorDialogOnShow() {
    if (engine::ui::InputField* field = m_textField.get()) {
        field->DeactivateInputField();
    }
    // The list is read from the library again at each showing, as maps may have been saved or
    // added meanwhile. It comes before the button update, which looks the typed name up in it.
    UpdateMapNamesList();
    OnInputTextChanged(m_textField ? m_textField->text() : std::string());
}

void MapEditorDialog::UpdateMapNamesList() {
    // The subscriptions go before the rows they belong to. Their count is also the row index in
    // AddEntry, so it must be back at zero before the first row is added.
    m_entryClicks.clear();
    engine::Transform* content = m_content.get();
    if (content != nullptr) {
        for (engine::Transform* entry : content->children()) {
            engine::Destroy(entry->gameObject());
        }
    }
    m_mapsList.clear();
    m_damagedMaps.clear();
    for (const MapLibrary::Entry& entry : MapLibrary::List()) {
        // After the loop the current name and path are those of the last map listed, or unchanged
        // when there is none. Edit and Play don't rely on them: they take the name from the field
        // again.
        m_currentMapName = entry.name;
        m_currentPath = entry.path.string();
        AddEntry(entry);
        m_mapsList.push_back(entry.name);
        if (entry.damaged) {
            m_damagedMaps.push_back(entry.name);
        }
    }
    if (engine::ui::ScrollRect* scroll = m_scrollRect.get()) {
        scroll->setScrollOffset(0.0f);
    }
}

void MapEditorDialog::AddEntry(const MapLibrary::Entry& entry) {
    engine::Transform* content = m_content.get();
    engine::GameObject* object =
        content != nullptr ? engine::Resources::Instantiate(m_mapNameItemPfb, content) : nullptr;
    MapNameItem* item = object != nullptr ? object->GetComponent<MapNameItem>() : nullptr;
    // Without a content, a prefab or its MapNameItem no row appears, but UpdateMapNamesList still
    // lists the name, so it can be typed and played.
    if (item == nullptr) {
        return;
    }
    // The row's index is the number of rows subscribed so far. Rows are spaced by HEIGHT +
    // ENTRY_SPACING, with half a spacing above the first and below the last. Were HEIGHT 88, the
    // third row (index 2) would start at -6 - 2 * 100 = -206 and the content would become 300
    // high, leaving 6 under the row's end at 294.
    const auto index = static_cast<float>(m_entryClicks.size());
    if (auto* area = object->GetComponent<engine::ui::RectTransform>()) {
        area->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        area->setPivot({0.5f, 1.0f});
        area->setSizeDelta({LIST_VIEW.x - 20.0f, MapNameItem::HEIGHT});
        area->setAnchoredPosition(
            {0.0f, -ENTRY_SPACING * 0.5f - index * (MapNameItem::HEIGHT + ENTRY_SPACING)});
    }
    if (auto* area = content->GetComponent<engine::ui::RectTransform>()) {
        area->setSizeDelta({area->sizeDelta().x, (index + 1.0f) * (MapNameItem::HEIGHT + ENTRY_SPACING)});
    }
    item->Init(entry.name, entry.path.string(), entry.damaged);
    // Keeping the subscription also advances the index for the next row, so a row that isn't
    // subscribed would be overlapped by the one after it.
    m_entryClicks.push_back(item->MapNameClicked.Add(
        [this](const std::string& name, const std::string& path) { OnMapNameSelected(name, path); }));
}

std::string MapEditorDialog::TypedName() const {
    return MapLibrary::Normalize(m_textField ? m_textField->text() : std::string());
}

bool MapEditorDialog::IsListed(std::string_view name) const {
    // An exact comparison, case included, against the names as the library listed them; callers
    // normalize typed text first.
    return std::ranges::find(m_mapsList, name) != m_mapsList.end();
}

bool MapEditorDialog::IsDamaged(std::string_view name) const {
    return std::ranges::find(m_damagedMaps, name) != m_damagedMaps.end();
}

void MapEditorDialog::ShowMessage(std::string_view key) const {
    engine::ui::Text* message = m_messageText.get();
    if (message == nullptr) {
        return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    // An empty key clears the message, and so does a missing localization manager, so no raw key
    // is ever shown.
    message->setText(key.empty() || localization == nullptr ? std::string()
                                                            : localization->GetTextByKey(key));
}

void MapEditorDialog::OnInputTextChanged(const std::string& text) {
    const std::string name = MapLibrary::Normalize(text);
    // A blank name disables Edit and skips the name check, so an empty field isn't greeted with an
    // error.
    const bool named = !name.empty() && name != " ";
    if (engine::ui::Button* edit = m_editButton.get()) {
        // Edit doesn't ask whether the map is listed, because a new name is how a new map is
        // started. It also stays on for a name with a problem; the click is then stopped by
        // TakeTypedName.
        edit->setInteractable(named && Offline());
    }
    if (engine::ui::Button* play = m_playButton.get()) {
        play->setInteractable(IsListed(name) && !IsDamaged(name));
    }
    const std::optional<std::string> problem = named ? MapLibrary::NameProblem(name) : std::nullopt;
    // A problem with the name wins over the damage notice, and with neither the empty key wipes
    // the previous message.
    ShowMessage(problem ? *problem : IsDamaged(name) ? "ui.dialog.map_editor.damaged_text" : "");
}

void MapEditorDialog::OnMapNameSelected(const std::string& mapName, const std::string& mapPath) {
    // The current name and the field's text are made equal here; OnPopupDialogResultCallback
    // relies on that to tell a picked entry from a typed one.
    m_currentMapName = mapName;
    m_currentPath = mapPath;
    if (engine::ui::InputField* field = m_textField.get()) {
        field->setText(mapName);
    }
}

bool MapEditorDialog::TakeTypedName() {
    const std::string name = TypedName();
    // A refused name leaves the current name and path as they were, so callers must stop on false
    // instead of going on with the old map.
    if (const std::optional<std::string> problem = MapLibrary::NameProblem(name)) {
        ShowMessage(*problem);
        return false;
    }
    m_currentMapName = name;
    m_currentPath = MapLibrary::FileOf(name).string();
    return true;
}

void MapEditorDialog::OnEditClicked() {
    // The button's state dates from the last text change or list refresh, so the network is asked
    // again at the click. It comes first, so that no name message appears when editing isn't
    // possible anyway.
    if (!Offline() || !TakeTypedName()) {
        return;
    }
    // A new map gets its row at once but isn't added to m_mapsList, and no file is written here.
    // The row lasts until the next refresh, which shows what the library holds then.
    if (!IsListed(m_currentMapName)) {
        AddEntry({m_currentMapName, m_currentPath, false});
    }
    // The path is left for the editor scene before the request goes out, so it is already waiting
    // when the scene loads.
    Mail::AddPackage(Scenes::MAP_EDITOR, MailKeys::MAP_PATH, MapLibrary::MapPathOf(m_currentMapName));
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::MAP_EDITOR)});
    HideImmediately();
}

void MapEditorDialog::OnPlayClicked() {
    // Unlike Edit, playing needs a map that was in the list at the last refresh.
    if (!TakeTypedName() || !IsListed(m_currentMapName)) {
        return;
    }
    const engine::ReadResult<std::string> text =
        engine::TextFile::Read(m_currentPath, MapLibrary::MAX_MAP_BYTES);
    // The file is read afresh, as it may have changed since it was listed. A failed read, such as
    // a file that is gone, is treated like damaged content: the message appears and no scene is
    // requested.
    const MapData::ReadResult map =
        text ? MapData::Read(*text, m_currentPath) : MapData::ReadResult{{}, true};
    if (map.damaged) {
        ShowMessage("ui.dialog.map_editor.damaged_text");
        return;
    }
    Mail::AddPackage(Scenes::MAP_TEST, MailKeys::MAP_PATH, MapLibrary::MapPathOf(m_currentMapName));
    // The message carries the map's content as JSON, next to the path left in Mail for the test
    // scene.
    ServerRequest::Send(LoadMapEditorLevelMessage{map.data.ToJson()});
}

void MapEditorDialog::OnDeleteClicked() {
    const DialogSystem* system = DialogSystem::Instance();
    PopupDialog* popup = system != nullptr ? system->GetDialog<PopupDialog>() : nullptr;
    // A popup already on screen keeps its own question and callback; the click is then ignored.
    if (popup == nullptr || popup->IsActive()) {
        return;
    }
    popup->ShowLocalized(m_deleteTitleTextId, m_deleteContextTextId,
                         DialogAction::Ok | DialogAction::Cancel | DialogAction::Close,
                         [self = engine::Ref<MapEditorDialog>(this)](DialogAction action) {
                             // The answer comes later, when this dialog may have been destroyed
                             // with its scene, so the callback holds a Ref and checks it instead
                             // of capturing a bare pointer.
                             if (MapEditorDialog* dialog = self.get()) {
                                 dialog->OnPopupDialogResultCallback(action);
                             }
                         });
}

void MapEditorDialog::OnPopupDialogResultCallback(DialogAction action) {
    // Cancel and Close end here with the map, the list and the buttons untouched.
    if (action != DialogAction::Ok) {
        return;
    }
    if (engine::ui::Button* play = m_playButton.get()) {
        // Play is off while the file goes; the OnInputTextChanged call at the end decides its
        // state from the new list.
        play->setInteractable(false);
    }
    // A picked entry is deleted by its own file, whatever its name's case; a typed name by its map path.
    const bool picked = m_textField && m_textField->text() == m_currentMapName && IsListed(m_currentMapName);
    // For a picked entry TakeTypedName is skipped, so a listed file whose name the rules would
    // refuse can still be deleted. Otherwise it has to succeed first, as it sets the m_currentPath
    // used below; a refused name deletes nothing.
    if (picked || TakeTypedName()) {
        MapLibrary::Delete(picked ? MapLibrary::Folder() /
                                        (m_currentMapName + std::string(MapLibrary::EXTENSION))
                                  : std::filesystem::path(m_currentPath));
    }
    UpdateMapNamesList();
    OnInputTextChanged(m_textField ? m_textField->text() : std::string());
}

void MapEditorDialog::OnCopyLevelsClicked() {
    MapLibrary::CopyLevels(Context::LevelViewData().m_items);
    // The copied levels must be in m_mapsList before the typed name is judged, or Play would stay
    // off for a name that has just become a map.
    UpdateMapNamesList();
    OnInputTextChanged(m_textField ? m_textField->text() : std::string());
}

void MapEditorDialog::Describe(nlohmann::json& out) const {
    Dialog::Describe(out);
    out["maps"] = m_mapsList;
    out["damaged"] = m_damagedMaps;
    out["currentMapName"] = m_currentMapName;
    // A button that is missing is reported as false, the same as one that can't be pressed.
    out["edit"] = m_editButton && m_editButton->interactable();
    out["play"] = m_playButton && m_playButton->interactable();
}
