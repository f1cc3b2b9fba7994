/*
 * Builds the template of a map-list row and runs each row made from it. The bar's button calls
 * OnClick, which raises the event with the name and path last given to Init. Init and Start both
 * look up the label and redraw, so the text appears whichever of them runs first.
 */
#include "game/editor/MapNameItem.hpp"

#include "game/core/localization/LocalizationManager.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view LABEL_NAME = "Name";
constexpr std::string_view DAMAGED_TEXT_KEY = "ui.dialog.map_editor.damaged";

} // namespace

void MapNameItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        root.setName(std::string(TEMPLATE_NAME));
        root.AddComponent<engine::ui::RectTransform>().setSizeDelta({400.0f, HEIGHT});
        engine::ui::Image& bar =
            UiFactory::Panel(root.transform(), "Bar", "ui/button_secondary", UiPlace::Fill());
        UiFactory::Text(bar.transform(), std::string(LABEL_NAME), "", 34,
                        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, 0.0f}, {0.0f, 6.0f}});
        auto& item = root.AddComponent<MapNameItem>();
        auto& button = bar.gameObject().AddComponent<engine::ui::Button>();
        ClickHandler::Bind(button, ClickHandler::Call(item, &MapNameItem::OnClick));
    });
}

// Looks exactly two levels down, at the children of children, because the template puts the text
// under the bar. Moving or renaming the text object would leave the reference unset, and ShowName
// would then do nothing.
void MapNameItem::FindLabel() {
    for (engine::Transform* bar : transform().children()) {
        for (engine::Transform* child : bar->children()) {
            if (child->gameObject().name() == LABEL_NAME) {
                m_mapNameText = child->gameObject().GetComponent<engine::ui::Text>();
            }
        }
    }
}

void MapNameItem::Init(std::string mapName, std::string path, bool damaged) {
    FindLabel();
    m_mapName = std::move(mapName);
    m_mapPath = std::move(path);
    m_damaged = damaged;
    ShowName();
}

void MapNameItem::Start() {
    FindLabel();
    ShowName();
}

void MapNameItem::ShowName() const {
    engine::ui::Text* label = m_mapNameText.get();
    if (label == nullptr) {
        return;
    }
    // The note goes on a copy, so the event and the description keep the plain name. A damaged map
    // "cave" with no localization manager present reads "cave (!)".
    std::string shown = m_mapName;
    if (m_damaged) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        shown += " (" + (localization != nullptr ? localization->GetTextByKey(DAMAGED_TEXT_KEY) : "!") + ")";
    }
    label->setText(std::move(shown));
}

void MapNameItem::OnClick() {
    MapNameClicked.Invoke(m_mapName, m_mapPath);
}

void MapNameItem::Describe(nlohmann::json& out) const {
    out["mapName"] = m_mapName;
    out["damaged"] = m_damaged;
}
