/*
 * Ties a window, looked up once by name in Start, to the local player's presence in a trigger
 * area. If no window has that name, an error is logged and entering or leaving does nothing.
 */
#include "game/ui/dialogs/DialogTrigger.hpp"

#include "game/ui/dialogs/DialogSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/Collider2D.hpp"

void DialogTrigger::Start() {
    const DialogSystem* system = DialogSystem::Instance();
    m_dialog = system != nullptr ? system->GetDialog(m_dialogName) : nullptr;
    if (!m_dialog) {
        engine::Log::Error("DialogTrigger: there is no window named '" + m_dialogName + "'", *this);
    }
}

bool DialogTrigger::IsLocalPlayer(const engine::Collider2D& collider) {
    // Searched upwards, as the collider may sit on a child of the networked player object.
    const engine::NetworkIdentity* identity = collider.GetComponentInParent<engine::NetworkIdentity>();
    return identity != nullptr && identity->isLocalPlayer();
}

void DialogTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Dialog* dialog = m_dialog.get();
    if (dialog != nullptr && IsLocalPlayer(other) && !dialog->IsActive()) {
        dialog->Show();
    }
}

void DialogTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    Dialog* dialog = m_dialog.get();
    // A window already closed, for instance by its own button, is not hidden a second time.
    if (dialog != nullptr && IsLocalPlayer(other) && dialog->IsActive()) {
        dialog->Hide();
    }
}
