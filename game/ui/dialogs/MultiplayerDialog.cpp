/*
 * Takes the device from playing alone to a shared game and back, with one button whose colour and
 * label show the state. Opening the window fetches the network manager and draws the button from
 * its network type. A press either returns to offline play or starts `Search` as a named routine
 * on the manager. Discovery answers reach `OnServerFound` through a subscription made in `Start`;
 * the first one during a search stops the routine and joins, otherwise the routine runs to its end
 * and hosts. The running routine is thus the mark that a search is on.
 */
#include "game/ui/dialogs/MultiplayerDialog.hpp"

#include "game/core/localization/LocalizationText.hpp"
#include "game/network/ZetNetworkDiscovery.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/Toast.hpp"
#include "game/ui/dialogs/UINetworkWaiter.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace {

constexpr engine::Vector2 MULTIPLAYER_WINDOW{760.0f, 460.0f};

// The discovery component sits on the manager's own object. A missing manager gives null as well,
// so one check of the result covers both cases.
Network::ZetNetworkDiscovery* DiscoveryOf(Network::ZetNetworkManager* manager) {
    return manager != nullptr ? manager->GetComponent<Network::ZetNetworkDiscovery>() : nullptr;
}

} // namespace

MultiplayerDialog& MultiplayerDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "MultiplayerDialog", MULTIPLAYER_WINDOW, 440.0f, "ui.multiplayer.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<MultiplayerDialog>();
    dialog.m_root = &frame;
    dialog.m_statusText = &UiFactory::Text(frame, "Status", {}, 30, UiPlace::At({0.5f, 0.5f}, {660.0f, 130.0f}, {0.0f, 65.0f}));
    // The label key is left empty here, as `ShowButton` fills it in on each opening.
    engine::ui::Button& button =
        UiFactory::WideButton(frame, "Activate", false, {}, "ui/icon_multiplayer",
                              UiPlace::At({0.5f, 0.5f}, {460.0f, 116.0f}, {0.0f, -110.0f}),
                              ClickHandler::Call(dialog, &MultiplayerDialog::OnActivateClicked));
    dialog.m_button = &button;
    dialog.m_buttonFace = button.GetComponent<engine::ui::Image>();
    // Relies on `WideButton` naming its text child "Label"; a new name there has to be followed
    // here.
    dialog.m_buttonText = button.transform().Find("Label")->GetComponent<engine::ui::Text>();
    UiFactory::CloseButton(frame, ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

void MultiplayerDialog::Awake() {
    m_subscriptions.push_back(OnShow.Add([this] {
        // The manager is fetched anew on each opening; before the first one `m_networkManager` is
        // empty and a press does nothing.
        m_networkManager = Network::ZetNetworkManager::Instance();
        ShowStatus(UiFactory::Localized("ui.multiplayer.text"));
        SetActiveButtonState(m_networkManager && m_networkManager->NetworkType() != Network::ZetNetworkType::Offline);
    }));
}

void MultiplayerDialog::Start() {
    Network::ZetNetworkManager* manager = Network::ZetNetworkManager::Instance();
    Network::ZetNetworkDiscovery* discovery = DiscoveryOf(manager);
    if (discovery == nullptr) {
        return;
    }
    // A joined device that loses its host goes home alone (the network manager's rule); once home is
    // up, a toast says why.
    m_subscriptions.push_back(engine::NetworkSystem::Get().client().disconnected.Add(
        [ref = engine::Ref<Network::ZetNetworkManager>(manager)](engine::DisconnectReason reason) {
            Network::ZetNetworkManager* live = ref.get();
            if (live == nullptr || live->NetworkType() != Network::ZetNetworkType::Client) {
                return;
            }
            const std::string key = reason == engine::DisconnectReason::ServerFull ? "ui.multiplayer.full"
                                                                                   : "ui.multiplayer.lost";
            // The delay runs on the manager and the lambda holds only a copy of the key, so the
            // toast needs nothing from this window.
            live->Invoke(LOST_TOAST, LOST_TOAST_DELAY, [key] { Toast::ShowLocalized(key); });
        }));
    m_subscriptions.push_back(
        discovery->OnServerFound.Add([this](const engine::DiscoveryResponse& response) { OnServerFound(response); }));
    m_subscriptions.push_back(discovery->OnResponseRejected.Add([this](const std::string& why) {
        engine::EventRecorder::Record("multiplayer", {{"event", "rejected"}, {"text", why}});
        ShowStatus(UiFactory::Localized("ui.multiplayer.rejected"));
    }));
}

void MultiplayerDialog::SetActiveButtonState(bool isMultiplayerActive) {
    if (isMultiplayerActive) {
        ShowButton(m_deactivateColor, m_deactivateButtonKey, true);
    } else {
        ShowButton(m_activateColor, m_activateButtonKey, true);
    }
}

void MultiplayerDialog::OnActivateClicked() {
    Network::ZetNetworkManager* manager = m_networkManager.get();
    if (manager == nullptr) {
        return;
    }
    if (manager->NetworkType() != Network::ZetNetworkType::Offline) {
        manager->ZetStartOffline();
        SetActiveButtonState(false);
        return;
    }
    manager->StartRoutine(SEARCH_ROUTINE, Search());
}

engine::Routine MultiplayerDialog::Search() {
    Network::ZetNetworkManager* manager = m_networkManager.get();
    Network::ZetNetworkDiscovery* discovery = DiscoveryOf(manager);
    if (manager == nullptr || discovery == nullptr) {
        co_return;
    }
    manager->StopHost();
    // Entries from an earlier search must go: one left over would make the check after the first
    // wait take it for a join and return without hosting.
    m_discoveredServers.clear();
    discovery->m_enableActiveDiscovery = true;
    discovery->StartDiscovery();
    // The button is locked while searching, so a second press cannot start another search.
    ShowButton(m_connectionColor, m_connectionButtonKey, false);
    ShowStatus(UiFactory::Localized("ui.multiplayer.searching"));
    SetWaiterActive(true);
    engine::EventRecorder::Record("multiplayer", {{"event", "search"}});

    co_await engine::WaitForSeconds{SEARCH_TIME};
    if (!m_discoveredServers.empty()) {
        co_return; // the join has started
    }
    // Discovery stays on during this second wait, so a host that answers after 3.5 s is still
    // joined; without an answer, hosting begins 3.1 + 1.0 = 4.1 s after the search started.
    co_await engine::WaitForSeconds{HOST_DELAY};
    m_discoveredServers.clear();
    discovery->StopDiscovery();
    if (Network::ZetNetworkManager* live = m_networkManager.get()) {
        live->ZetStartHost();
    }
    SetWaiterActive(false);
    engine::EventRecorder::Record("multiplayer", {{"event", "host"}});
    ShowStatus(UiFactory::Localized("ui.multiplayer.hosting"));
    // Reads the network type back instead of assuming success: if the device is still offline, the
    // button offers to start again.
    SetActiveButtonState(m_networkManager && m_networkManager->NetworkType() != Network::ZetNetworkType::Offline);
}

void MultiplayerDialog::OnServerFound(const engine::DiscoveryResponse& response) {
    Network::ZetNetworkManager* manager = m_networkManager.get();
    Network::ZetNetworkDiscovery* discovery = DiscoveryOf(manager);
    // Answers outside a search (a late one after hosting began) join nothing.
    if (manager == nullptr || discovery == nullptr || !manager->IsRoutineRunning(SEARCH_ROUTINE)) {
        return;
    }
    m_discoveredServers[response.serverId] = response;
    engine::EventRecorder::Record("multiplayer", {{"event", "found"}, {"uri", response.uri}});
    discovery->StopDiscovery();
    // Without this, an answer during the second wait would be followed by the routine starting a
    // host over the join. It also makes this method turn down further answers, so the first host
    // wins.
    manager->StopRoutine(SEARCH_ROUTINE);
    HideImmediately();
    manager->ZetStartClient(response.uri);
}

void MultiplayerDialog::ShowButton(engine::Color color, const std::string& key, bool interactable) {
    if (engine::ui::Image* face = m_buttonFace.get()) {
        face->setColor(color);
    }
    if (engine::ui::Text* text = m_buttonText.get()) {
        // The label keeps the key, so a change of language shows the same state in the new language.
        if (auto* label = text->GetComponent<LocalizationText>()) {
            label->setKey(key);
        }
        // Also set directly, so the text is right when the label has no `LocalizationText`.
        text->setText(UiFactory::Localized(key));
    }
    if (engine::ui::Button* button = m_button.get()) {
        button->setInteractable(interactable);
    }
}

void MultiplayerDialog::ShowStatus(const std::string& text) {
    if (engine::ui::Text* status = m_statusText.get()) {
        status->setText(text);
    }
}

void MultiplayerDialog::SetWaiterActive(bool active) const {
    UINetworkWaiter* waiter = engine::FindObjectOfType<UINetworkWaiter>(true);
    // The waiter is built only when it has to be shown; switching off one that does not exist does
    // nothing.
    if (waiter == nullptr && active) {
        waiter = &UINetworkWaiter::Build();
    }
    if (waiter != nullptr) {
        waiter->SetWaiterActive(active);
    }
}
