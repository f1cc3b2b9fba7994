#include "game/ui/dialogs/DialogSystem.hpp"

#include "game/ui/dialogs/LevelItem.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Canvas.hpp"

void DialogSystem::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
        auto& system = root.AddComponent<DialogSystem>();
        // Later windows lie over earlier ones: a question asked over the pause window stays on top.
        system.m_dialogs.emplace_back(&LevelsDialog::Build(root.transform()));
        system.m_dialogs.emplace_back(&PauseDialog::Build(root.transform()));
        system.m_dialogs.emplace_back(&PopupDialog::Build(root.transform()));
    });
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
        if (Dialog* found = dialog.get(); found != nullptr && found->IsActive()) {
            found->Hide();
        }
    }
}

void DialogSystem::Start() {
    m_sceneChanged =
        engine::Engine::Get().scenes().activeSceneChanged.Add([this](engine::Scene&, engine::Scene&) {
            for (const engine::Ref<Dialog>& dialog : m_dialogs) {
                if (Dialog* found = dialog.get(); found != nullptr && found->IsActive()) {
                    found->HideImmediately();
                }
            }
        });
}
