/*
 * Keeps one flag and paints the image and title from it. Waking, a click, `SetState` and a
 * language change all go through `ShowState`, so the look has a single source.
 */
#include "game/ui/widgets/Toggle.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

namespace Kelp::UI {

void Toggle::Awake() {
    m_button = ComponentExtensions::GetRequiredComponent<engine::ui::Button>(*this);
    ShowState();
}

void Toggle::Start() {
    if (engine::ui::Button* const button = m_button.get()) {
        m_clicks = button->onClick().Add([this] { OnClick(); });
    }
    if (LocalizationManager* const localization = LocalizationManager::Instance()) {
        m_languageChanges = localization->LocalizationChanged.Add([this] { ShowState(); });
    }
}

void Toggle::SetState(bool state) {
    m_isToggled = state;
    ShowState();
}

bool Toggle::Interactable() const {
    return m_button && m_button->interactable();
}

void Toggle::Interactable(bool interactable) {
    if (engine::ui::Button* const button = m_button.get()) {
        button->setInteractable(interactable);
    }
}

void Toggle::OnClick() {
    m_isToggled = !m_isToggled;
    ShowState();
    // Raised last, so a listener already sees the new state, and one that calls `SetState` to
    // refuse the click has the final word.
    m_stateChanged.Invoke(m_isToggled);
}

void Toggle::ShowState() {
    // Looked up here rather than in `Awake`, so `SetState` can paint before the object wakes; a
    // reference already set is kept.
    if (!m_image) {
        m_image = GetComponentInChildren<engine::ui::Image>();
    }
    if (!m_title) {
        m_title = GetComponentInChildren<engine::ui::Text>();
    }
    if (engine::ui::Image* const image = m_image.get()) {
        image->setColor(m_isToggled ? m_onColor : m_offColor);
    }
    if (engine::ui::Text* const title = m_title.get()) {
        const std::string& key = m_isToggled ? m_onText : m_offText;
        const LocalizationManager* const localization = LocalizationManager::Instance();
        // Without a localization manager the title shows the raw key.
        title->setText(localization != nullptr ? localization->GetTextByKey(key) : key);
    }
}

} // namespace Kelp::UI
