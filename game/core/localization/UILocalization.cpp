/*
 * Passes the service's text for one key to the displays found on the object. Start, a new key and
 * a language change all lead to Localize, which fetches the text and hands it to SetTextValue.
 */
#include "game/core/localization/UILocalization.hpp"

#include "game/core/localization/LocalizationService.hpp"

namespace Kelp::Localization {

void UILocalization::Key(std::string key) {
    _key = std::move(key);
    Localize();
}

void UILocalization::Start() {
    if (LocalizationService* service = LocalizationService::Instance()) {
        m_listener = service->OnChangeLocalization.Add([this] { Localize(); });
    }
    UiText = GetComponent<UITextDisplay>();
    MeshText = GetComponent<MeshTextDisplay>();
    Localize();
}

void UILocalization::Localize() {
    if (const LocalizationService* service = LocalizationService::Instance()) {
        SetTextValue(service->GetTextByKey(_key));
    }
}

std::string UILocalization::ParceText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a backslash at the very end as it is. Both characters are
        // consumed, so four characters a, backslash, n, b become three.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void UILocalization::SetTextValue(const std::string& text) {
    const std::string shown = ParceText(text);
    // Compares the raw text, since ErrorText holds the key before any line break conversion.
    const bool missing =
        text == LocalizationService::EMPTY_TEXT || text == LocalizationService::ErrorText(_key);
    const auto show = [&](auto* display) {
        if (display == nullptr) {
            return;
        }
        display->setText(shown);
        if (missing) {
            display->setColor(MISSING_TEXT_COLOR);
        }
    };
    show(UiText.get());
    show(MeshText.get());
}

} // namespace Kelp::Localization
