#pragma once
// A process-wide component instance of T, found or made on first use, that survives scene changes.
//
// `Instance()` returns the instance it already knows; otherwise the active T in the loaded scenes
// or, when there is none, a new object "[S: T]" carrying a T, moved to the scene that survives scene
// changes. The instance lives to the end of the process: once an instance of T has been destroyed,
// which happens as the application quits, `Instance()` returns nullptr with a warning instead of
// bringing a new one to life while everything is torn down. A lock per T serialises creation; it
// is recursive because T's own Awake runs inside the creation and may read `Instance()` itself.
//
//     class Mail : public Singleton<Mail> { ... };
//     Mail::Instance()->InternalAddPackage(...);

#include "game/core/singletons/ClassName.hpp"
#include "game/core/singletons/SingletonLookup.hpp"
#include "game/core/singletons/SingletonRun.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

template <class T> class Singleton : public engine::Component {
public:
    // The instance, found or created; nullptr after an instance of T was destroyed in this run.
    static T* Instance() {
        if (ApplicationIsQuitting()) {
            SingletonLookup::WarnDestroyedOnQuit(ClassName<T>());
            return nullptr;
        }
        const std::scoped_lock lock(m_lock);
        if (m_instance == nullptr) {
            m_instance = SingletonLookup::FindOrCreate<T>(&Create, SingletonLookup::Count::Logged);
        }
        return m_instance.get();
    }

    ~Singleton() override { m_destroyedInRun = SingletonRun::Current(); }

protected:
    Singleton() = default;

private:
    static bool ApplicationIsQuitting() { return m_destroyedInRun == SingletonRun::Current(); }

    static T* Create() {
        engine::GameObject& object = engine::GameObject::Create();
        T& instance = object.AddComponent<T>();
        const std::string name = "[S: " + ClassName<T>() + "]";
        object.setName(name);
        engine::DontDestroyOnLoad(object);
        engine::Log::Info("[Singleton] An instance of " + ClassName<T>() + " is needed in the scene, so '" +
                          name + "' was created with DontDestroyOnLoad.");
        return &instance;
    }

    inline static engine::Ref<T> m_instance;
    inline static std::recursive_mutex m_lock;
    // The run in which an instance of T was destroyed, if one was.
    inline static std::optional<std::uint64_t> m_destroyedInRun;
};
