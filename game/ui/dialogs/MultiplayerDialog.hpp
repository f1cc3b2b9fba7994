#pragma once
// The multiplayer screen: one button. Pressed while playing alone, it searches the local network for
// a host for 3.1 s of game time; the first host that answers is joined at once, and when nobody
// answers this device becomes the host itself 1 s later and advertises. Pressed in a multiplayer
// game, it goes back to playing alone. An answer nobody could join is reported on the screen while the
// search goes on; a host that vanishes while it is being joined sends the device home alone (the
// network manager's rule for a lost host).

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/net/DiscoveryProtocol.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Network {
class ZetNetworkManager;
}

class MultiplayerDialog : public Dialog {
public:
    // Settings.
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Image> m_buttonFace;
    engine::Ref<engine::ui::Text> m_buttonText;
    engine::Ref<engine::ui::Text> m_statusText;
    engine::Color m_activateColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_connectionColor{0.80f, 0.84f, 0.90f, 1.0f};
    engine::Color m_deactivateColor{1.0f, 0.62f, 0.55f, 1.0f};
    std::string m_activateButtonKey = "ui.multiplayer.activate";
    std::string m_connectionButtonKey = "ui.multiplayer.connecting";
    std::string m_deactivateButtonKey = "ui.multiplayer.deactivate";

    // Game seconds of searching, and of waiting more before hosting.
    static constexpr float SEARCH_TIME = 3.1f;
    static constexpr float HOST_DELAY = 1.0f;
    // The search's routine, on the network manager's object.
    static constexpr const char* SEARCH_ROUTINE = "MultiplayerSearch";
    // The toast that says a joined game was lost, and its game seconds after the loss: the way home
    // alone takes a quarter second and a scene load, which would close a toast shown sooner.
    static constexpr const char* LOST_TOAST = "MultiplayerLost";
    static constexpr float LOST_TOAST_DELAY = 1.0f;

    // Builds the window under `parent` (the window canvas).
    static MultiplayerDialog& Build(engine::Transform& parent);

    void OnActivateClicked();
    void OnServerFound(const engine::DiscoveryResponse& response);
    void SetActiveButtonState(bool isMultiplayerActive);
    const std::map<std::int64_t, engine::DiscoveryResponse>& DiscoveredServers() const { return m_discoveredServers; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine Search();
    void ShowButton(engine::Color color, const std::string& key, bool interactable);
    void ShowStatus(const std::string& text);
    void SetWaiterActive(bool active) const;

    std::map<std::int64_t, engine::DiscoveryResponse> m_discoveredServers;
    engine::Ref<Network::ZetNetworkManager> m_networkManager;
    std::vector<engine::Subscription> m_subscriptions;
};
