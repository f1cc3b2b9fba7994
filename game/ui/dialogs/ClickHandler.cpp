/*
 * Joins a button to its action, click sound and click count. Bind puts the handler, an audio
 * source and its volume registration on the button's object, then subscribes; each click is
 * counted, sounded and only then acted on.
 */
#include "game/ui/dialogs/ClickHandler.hpp"

#include "game/core/audio/AudioRegistrer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

#include <nlohmann/json.hpp>

ClickHandler& ClickHandler::Bind(engine::ui::Button& button, std::function<void()> action) {
    engine::GameObject& object = button.gameObject();
    ClickHandler& handler = object.AddComponent<ClickHandler>();
    handler.m_action = std::move(action);
    handler.m_sound = &object.AddComponent<engine::AudioSource>();
    object.AddComponent<Kelp::Audio::AudioRegistrer>().setAudioType(Kelp::Audio::AudioType::UISound);
    // The callback refers to the handler directly, so it relies on the subscription, kept in that
    // same handler, ending with it.
    handler.m_subscription = button.onClick().Add([&handler] {
        ++handler.m_clicks;
        handler.PlayClick();
        // An empty action is allowed: the click still counts and sounds.
        if (handler.m_action) {
            handler.m_action();
        }
    });
    return handler;
}

void ClickHandler::PlayClick() const {
    engine::AudioSource* sound = m_sound.get();
    if (sound == nullptr) {
        return;
    }
    // Asked for at the first click, so windows built where nothing plays sound never ask.
    if (!sound->clip()) {
        sound->setClip(engine::AudioSystem::Clip(CLICK_CLIP));
    }
    sound->PlayOneShot(sound->clip());
}

void ClickHandler::Describe(nlohmann::json& out) const {
    out["clicks"] = m_clicks;
}
