#pragma once
// Opens a window while the local player stands in this object's trigger area and closes it when the
// player leaves; other players and objects are ignored.

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace engine {
class Collider2D;
}

class DialogTrigger : public engine::Component {
public:
    // Setting: the name of the window's object.
    std::string m_dialogName;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    static bool IsLocalPlayer(const engine::Collider2D& collider);

    engine::Ref<Dialog> m_dialog;
};
