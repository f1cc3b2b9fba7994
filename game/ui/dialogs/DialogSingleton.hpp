#pragma once
// A window that exists once in the game and is reached through static operations: a persistent
// singleton component beside the window's `Dialog`, made on first use from the template named after
// the class.

#include "game/core/singletons/IsSingleton.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"

template <class T> class DialogSingleton : public IsSingleton<T> {
public:
    static bool IsActive() {
        const Dialog* dialog = InstanceDialog();
        return dialog != nullptr && dialog->IsActive();
    }
    static void Show() { Call(&Dialog::Show); }
    static void Hide() { Call(&Dialog::Hide); }
    static void HideImmediatly() { Call(&Dialog::HideImmediately); }

    // The window's dialog is found when a created instance is set up, or when a window that a scene
    // made wakes; windows start closed, so a created one may not wake before it is first used.
    void Init() override { FindDialog(); }
    void Awake() override { FindDialog(); }

protected:
    DialogSingleton() = default;

    engine::Ref<Dialog> m_dialog;

private:
    void FindDialog() {
        if (!m_dialog) {
            m_dialog = ComponentExtensions::GetRequiredComponent<Dialog>(*this);
        }
    }
    static Dialog* InstanceDialog() {
        const T* instance = IsSingleton<T>::Instance();
        return instance != nullptr ? instance->m_dialog.get() : nullptr;
    }
    static void Call(void (Dialog::*operation)()) {
        if (Dialog* dialog = InstanceDialog()) {
            (dialog->*operation)();
        }
    }
};
