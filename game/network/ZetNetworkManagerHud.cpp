/*
 * Draws three start buttons through the immediate GUI and turns each click straight into a start
 * call on the manager. The drawing callback lives as long as the subscription taken on enable and
 * dropped on disable.
 */
#include "game/network/ZetNetworkManagerHud.hpp"

#include "game/network/ZetNetworkManager.hpp"

#include "engine/ui/ImmediateGui.hpp"

namespace Network {

namespace {

constexpr engine::ui::GuiRect HOST_BUTTON{10.0f, 10.0f, 100.0f, 30.0f};
constexpr engine::ui::GuiRect CLIENT_BUTTON{10.0f, 50.0f, 100.0f, 30.0f};
constexpr engine::ui::GuiRect OFFLINE_BUTTON{10.0f, 90.0f, 100.0f, 30.0f};

} // namespace

void ZetNetworkManagerHud::OnEnable() {
    // Without a current GUI at this moment the overlay stays undrawn until the component is
    // enabled again.
    if (engine::ui::ImmediateGui* gui = engine::ui::ImmediateGui::current()) {
        m_guiPass = gui->AddPass([this](engine::ui::ImmediateGui& pass) { OnGUI(pass); });
    }
}

void ZetNetworkManagerHud::OnDisable() {
    m_guiPass.Reset();
}

void ZetNetworkManagerHud::OnGUI(engine::ui::ImmediateGui& gui) {
    ZetNetworkManager* manager = m_zetNetworkManager.get();
    if (manager == nullptr) {
        return;
    }
    if (gui.Button(HOST_BUTTON, "Host")) {
        manager->ZetStartHost();
    }
    if (gui.Button(CLIENT_BUTTON, "Client")) {
        manager->ZetStartClient(manager->m_networkAddress);
    }
    if (gui.Button(OFFLINE_BUTTON, "Offline")) {
        manager->ZetStartOffline();
    }
}

} // namespace Network
