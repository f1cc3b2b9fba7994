#pragma once
// The behaviour shared by the components that show the text of a localization key on a text display
// of their own object: the text is set when the scene starts and again after every language change.

#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>

template <class Display> class LocalizedText : public engine::Component {
public:
    // The key path, a setting of the object.
    const std::string& Key() const { return m_key; }
    void setKey(std::string key) { m_key = std::move(key); }

    void Awake() override { m_text = ComponentExtensions::GetRequiredComponent<Display>(*this); }

    void Start() override {
        Refresh();
        if (LocalizationManager* manager = LocalizationManager::Instance()) {
            m_listener = manager->LocalizationChanged.Add([this] { Refresh(); });
        }
    }

protected:
    std::string m_key;
    engine::Ref<Display> m_text;

private:
    void Refresh() {
        LocalizationManager* manager = LocalizationManager::Instance();
        if (m_text && manager != nullptr) {
            m_text->setText(manager->GetTextByKey(m_key));
        }
    }

    engine::Subscription m_listener;
};
