#pragma once
// The player's maps, opened from the home screen: the list of map files, a field to type a name (a
// tap on an entry puts its name there), and three actions on the typed name: edit (opens the editor
// on that map, a new one when there is no file yet; only while no multiplayer game runs), play (sends
// the map to every connected device and starts it there; only for a listed map) and delete (after the
// question box). A name that cannot be a map file is refused with the reason under the field; a map
// whose file cannot be read is listed as damaged, cannot be played and can be deleted. The hand-made
// levels can be copied in as maps, to be opened in the editor.

#include "game/editor/MapLibrary.hpp"
#include "game/editor/MapNameItem.hpp"
#include "game/ui/dialogs/Dialog.hpp"
#include "game/ui/dialogs/DialogAction.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
class ScrollRect;
class Text;
} // namespace engine::ui

class MapEditorDialog : public Dialog {
public:
    static constexpr std::string_view MAPS_PATH = MapLibrary::MAPS_PATH;

    // Settings.
    std::string m_mapNameItemPfb{MapNameItem::TEMPLATE_NAME};
    engine::Ref<engine::Transform> m_content;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::ui::InputField> m_textField;
    engine::Ref<engine::ui::Text> m_messageText;
    engine::Ref<engine::ui::Button> m_playButton;
    engine::Ref<engine::ui::Button> m_editButton;
    std::string m_deleteTitleTextId{"ui.dialog.map_editor.delete_title"};
    std::string m_deleteContextTextId{"ui.dialog.map_editor.delete_text"};

    // Builds the window under `parent` (the window canvas).
    static MapEditorDialog& Build(engine::Transform& parent);

    void MapEditorDialogOnShow();
    void UpdateMapNamesList();
    void OnInputTextChanged(const std::string& text);
    void OnMapNameSelected(const std::string& mapName, const std::string& mapPath);
    void OnEditClicked();
    void OnPlayClicked();
    void OnDeleteClicked();
    void OnPopupDialogResultCallback(DialogAction action);
    // Copies the hand-made levels in as maps and lists them.
    void OnCopyLevelsClicked();

    const std::vector<std::string>& MapsList() const { return m_mapsList; }
    const std::string& CurrentMapName() const { return m_currentMapName; }

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    std::string TypedName() const;
    // Takes the typed name as the map acted on; false, with the reason shown, when it is refused.
    bool TakeTypedName();
    void ShowMessage(std::string_view key) const;
    void AddEntry(const MapLibrary::Entry& entry);
    bool IsListed(std::string_view name) const;
    bool IsDamaged(std::string_view name) const;

    std::string m_currentMapName;
    std::string m_currentPath;
    std::vector<std::string> m_mapsList;
    std::vector<std::string> m_damagedMaps;
    std::vector<engine::Subscription> m_entryClicks;
    engine::Subscription m_onShow;
    engine::Subscription m_textChanged;
};
