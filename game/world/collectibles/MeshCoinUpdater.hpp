#pragma once
// A text in the world that shows the player's saved coin total, kept up to date on "ClientOnUIUpdated"
// and "OnCoinValueChanged".

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class TextMesh;
}

class MeshCoinUpdater final : public engine::Component, public Messenger::Listener {
public:
    void OnUIUpdated();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;

private:
    engine::Ref<engine::TextMesh> m_text;
};
