#pragma once
// Shows the text of a key of the flat localization service on its object's UI text and world text
// mesh, each when present, and again whenever the service's language changes. A "\n" written in a
// table becomes a real line break; the texts shown for an empty or missing key are coloured red so
// they stand out.

#include "game/core/localization/TextDisplay.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>
#include <string_view>

namespace Kelp::Localization {

class UILocalization : public engine::Component {
public:
    static constexpr engine::Color MISSING_TEXT_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    const std::string& Key() const { return _key; }
    // Changes the key and shows its text at once.
    void Key(std::string key);

    void Start() override;

    void Localize();
    void SetTextValue(const std::string& text);
    // Turns every two-character sequence backslash, n into a line break.
    static std::string ParceText(std::string_view text);

private:
    std::string _key;
    engine::Ref<UITextDisplay> UiText;
    engine::Ref<MeshTextDisplay> MeshText;
    engine::Subscription m_listener;
};

} // namespace Kelp::Localization
