/*
 * Creates the game's windows under one canvas and handles them as a list. RegisterTemplates stores
 * a function that runs when the template is instantiated, building each window and putting a
 * handle to it in m_dialogs. Lookups and closings walk that list in build order and skip handles
 * whose window has gone. Start adds the closing on a scene change.
 */
#include "game/ui/dialogs/DialogSystem.hpp"

#include "game/ui/dialogs/AdsDialog.hpp"
#include "game/ui/dialogs/ChestDialog.hpp"
#include "game/ui/dialogs/CloudDialog.hpp"
#include "game/ui/dialogs/ExitDialog.hpp"
#include "game/ui/dialogs/GeneratorDialog.hpp"
#include "game/ui/dialogs/HelpDialog.hpp"
#include "game/ui/dialogs/LevelItem.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/MultiplayerDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
#include "game/ui/dialogs/SettingsDialog.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Canvas.hpp"

void DialogSystem::RegisterTemplates(std::vector<WindowBuilder> moreWindows) {
    // The extra builders are moved into the stored function, so whatever they capture must stay
    // valid for as long as the template can be instantiated.
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [moreWindows = std::move(moreWindows)](
                                                                        engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
        auto& system = root.AddComponent<DialogSystem>();
        // Later windows lie over earlier ones: a question asked over the pause window stays on top.
        engine::Transform& canvas = root.transform();
        system.m_dialogs.emplace_back(&LevelsDialog::Build(canvas));
        system.m_dialogs.emplace_back(&GeneratorDialog::Build(canvas));
        system.m_dialogs.emplace_back(&MultiplayerDialog::Build(canvas));
        system.m_dialogs.emplace_back(&CloudDialog::Build(canvas));
        system.m_dialogs.emplace_back(&AdsDialog::Build(canvas));
        system.m_dialogs.emplace_back(&SettingsDialog::Build(canvas));
        system.m_dialogs.emplace_back(&PauseDialog::Build(canvas));
        system.m_dialogs.emplace_back(&HelpDialog::Build(canvas));
        system.m_dialogs.emplace_back(&ChestDialog::Build(canvas));
        system.m_dialogs.emplace_back(&ExitDialog::Build(canvas));
        for (const WindowBuilder& build : moreWindows) {
            system.m_dialogs.emplace_back(&build(canvas));
        }
        system.m_dialogs.emplace_back(&PopupDialog::Build(canvas));
    });
    // The toast and the level rows have templates of their own and are not entered in m_dialogs,
    // so HideAll does not touch them.
    Toast::RegisterTemplate();
    LevelItem::RegisterTemplate();
}

Dialog* DialogSystem::GetDialog(std::string_view name) const {
    for (const engine::Ref<Dialog>& dialog : m_dialogs) {
        if (Dialog* found = dialog.get(); found != nullptr && found->gameObject().name() == name) {
            return found;
        }
    }
    return nullptr;
}

void DialogSystem::HideAll() const {
    for (const engine::Ref<Dialog>& dialog : m_dialogs) {
        // Hide raises OnHide and records an event even on a closed window, so closed ones are
        // passed over.
        if (Dialog* found = dialog.get(); found != nullptr && found->IsActive()) {
            found->Hide();
        }
    }
}

void DialogSystem::Start() {
    // The callback captures this, so the subscription is kept in a member, to last no longer than
    // the system.
    m_sceneChanged =
        engine::Engine::Get().scenes().activeSceneChanged.Add([this](engine::Scene&, engine::Scene&) {
            for (const engine::Ref<Dialog>& dialog : m_dialogs) {
                if (Dialog* found = dialog.get(); found != nullptr && found->IsActive()) {
                    // A window still shrinking counts as active too, so its animation is also cut
                    // short here.
                    found->HideImmediately();
                }
            }
        });
}
