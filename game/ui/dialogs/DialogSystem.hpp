#pragma once
// Holds every window of the game, finds them by name or type, closes them all, and closes them at
// once (no animation, no events) whenever the active scene changes.
//
// A persistent singleton made on first use from the object template "DialogSystem": a canvas over
// every scene with the game's windows below it, each inactive until shown.

#include "game/core/singletons/IsSingleton.hpp"
#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

class DialogSystem : public IsSingleton<DialogSystem> {
public:
    // Over the HUD and the touch controls of a level.
    static constexpr int SORTING_ORDER = 200;

    static constexpr std::string_view TEMPLATE_NAME = "DialogSystem";
    // Builds one window under the window canvas.
    using WindowBuilder = std::function<Dialog&(engine::Transform&)>;
    // Registers the templates of the window canvas, the toast and the level list's rows. The windows
    // of modules above this one (the map editor's) are built from `moreWindows`, over the level list
    // and the pause window and under the question box they may ask.
    static void RegisterTemplates(std::vector<WindowBuilder> moreWindows = {});

    // Setting: every window of the game, normally the window objects below this one.
    std::vector<engine::Ref<Dialog>> m_dialogs;

    // The first window whose object has exactly this name, or none.
    Dialog* GetDialog(std::string_view name) const;
    // The first window whose exact type is T (a subclass of T does not match), or none.
    template <class T> T* GetDialog() const {
        for (const engine::Ref<Dialog>& dialog : m_dialogs) {
            if (Dialog* found = dialog.get(); found != nullptr && typeid(*found) == typeid(T)) {
                return static_cast<T*>(found);
            }
        }
        return nullptr;
    }
    // Closes every open window with its animation, in order.
    void HideAll() const;

    void Start() override;

private:
    engine::Subscription m_sceneChanged;
};
