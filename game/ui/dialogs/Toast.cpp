/*
 * Shows short messages in a single pill-shaped window that is reused for each of them. The public
 * `Show` calls find the one `Toast` and work out how long the message stays, then `Display` clears
 * the previous message, fits the pill to the new text, opens it and starts a timer that closes it.
 * `StopAndHide` is the shared way to cut a message short, used by `Display` and on a change of
 * scene. `RegisterTemplate` supplies the object the toast is made from, so it has to run before
 * the first message.
 */
#include "game/ui/dialogs/Toast.hpp"

#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace {

// A pill at the top of the screen, as wide as its line of text and the rounded ends need.
constexpr engine::Vector2 SIZE{600.0f, 80.0f};
// Kept free at each end of the text, so it counts twice in the pill's width.
constexpr float END_ROOM = 56.0f;
constexpr float MAX_WIDTH = 1200.0f;
constexpr float TOP_MARGIN = 24.0f;
constexpr int TEXT_SIZE = 32;

} // namespace

void Toast::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchor and pivot both sit at the top centre, so a change of width in `Display` grows the
        // pill evenly to both sides and leaves its upper edge in place.
        rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.setPivot({0.5f, 1.0f});
        rect.setSizeDelta(SIZE);
        rect.setAnchoredPosition({0.0f, -TOP_MARGIN});
        auto& pill = root.AddComponent<engine::ui::Image>();
        pill.setSprite(engine::Sprite::Load("ui/toast"));
        pill.setSliceBorder(engine::ui::Padding::All(UiFactory::SLICE_BORDER));
        pill.setSliceScale(UiFactory::SLICE_SCALE);
        pill.setRaycastTarget(false);
        auto& dialog = root.AddComponent<Dialog>();
        auto& toast = root.AddComponent<Toast>();
        toast.m_toastText =
            &UiFactory::Text(root.transform(), "Text", "", TEXT_SIZE, UiPlace::Fill(), UiFactory::WHITE);
        dialog.HideImmediately();
    });
}

void Toast::ShowLocalized(const std::string& key) {
    Show(UiFactory::Localized(key));
}

void Toast::Show(std::string_view text) {
    if (Toast* toast = Instance()) {
        // With the defaults a text of 10 characters stays for 0.5 + 0.15 * 10 = 2 seconds.
        toast->Display(text, toast->m_fixedTime + toast->m_symbolTime * static_cast<float>(TextLength(text)));
    }
}

void Toast::Show(std::string_view text, float duration) {
    if (Toast* toast = Instance()) {
        toast->Display(text, duration);
    }
}

int Toast::TextLength(std::string_view text) {
    int units = 0;
    for (const char32_t codePoint : engine::DecodeUtf8(text)) {
        // Code points from 0x10000 up take a surrogate pair in UTF-16. Counting bytes instead
        // would give a six-letter Cyrillic word 12 units in UTF-8 rather than 6, and so twice the
        // time per letter.
        units += codePoint >= 0x10000 ? 2 : 1;
    }
    return units;
}

void Toast::Init() {
    DialogSingleton::Init();
    m_sceneChanged = engine::Engine::Get().scenes().activeSceneChanged.Add(
        [this](engine::Scene&, engine::Scene&) { StopAndHide(); });
    if (DialogSystem* system = DialogSystem::Instance()) {
        transform().SetParent(&system->transform(), false);
        transform().SetAsFirstSibling();
    }
}

void Toast::StopAndHide() {
    if (m_dialog && m_dialog->IsActive()) {
        m_currentSequence.Kill();
        m_dialog->HideImmediately();
    }
}

void Toast::Display(std::string_view text, float duration) {
    // Comes first so that the old message's timer is stopped and cannot close the new message
    // early.
    StopAndHide();
    engine::EventRecorder::Record("ui", {{"event", "toast"}, {"text", std::string(text)}});
    if (engine::ui::Text* label = m_toastText.get()) {
        label->setText(std::string(text));
        if (auto* pill = GetComponent<engine::ui::RectTransform>()) {
            // Measured after `setText`, so it fits the new text. A text 300 wide gives 300 + 112 =
            // 412; one wider than 1088 is held at 1200, and a very short one gets at least 160,
            // twice the height, to leave room for both round ends.
            const float width = std::min(MAX_WIDTH, label->PreferredSize().x + 2.0f * END_ROOM);
            pill->setSizeDelta({std::max(width, SIZE.y * 2.0f), SIZE.y});
        }
    }
    if (m_dialog) {
        m_dialog->Show();
    }
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(duration).AppendCallback([this] {
        if (m_dialog) {
            m_dialog->Hide();
        }
    });
    sequence.setRealTime(true).SetTarget(*this);
    // Kept so that `StopAndHide` can cancel the pending close.
    m_currentSequence = sequence;
}
