#pragma once
// A one-line message that shows itself for a while and closes again: half a second plus 0.15 s per
// character with the defaults. A new message replaces the one on screen at once, and a scene change
// takes it away. Its waits run on real time, so a toast shown while a level is frozen still goes.
//
// Made on first use from the template "Toast"; it moves itself under the window canvas and becomes
// its first child there, so it lies beneath every other window.

#include "game/ui/dialogs/DialogSingleton.hpp"

#include "engine/core/Subscription.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}

class Toast : public DialogSingleton<Toast> {
public:
    // Settings.
    engine::Ref<engine::ui::Text> m_toastText;
    // Seconds of every message, and seconds more per character (UTF-16 code units).
    float m_fixedTime = 0.5f;
    float m_symbolTime = 0.15f;

    static constexpr std::string_view TEMPLATE_NAME = "Toast";
    static void RegisterTemplate();

    static void Show(std::string_view text);
    // Shows the text of a localization key in the current language.
    static void ShowLocalized(const std::string& key);
    // Shows the text for `duration` seconds of real time before it closes.
    static void Show(std::string_view text, float duration);
    // Length in UTF-16 code units, the length a message's time counts.
    static int TextLength(std::string_view text);

    void Init() override;

private:
    void Display(std::string_view text, float duration);
    void StopAndHide();

    engine::TweenHandle m_currentSequence;
    engine::Subscription m_sceneChanged;
};
