#pragma once
// Scene mail: values addressed to a scene by the scene's name and keyed by a string.
//
// The scene being left writes packages for the scene that comes next (a level's results for the
// post-level screen, a map's path for the editor); the next scene reads them while it starts, with
// the one-key forms, which address the active scene. All packages of a scene are emptied when a
// scene of that name is unloaded, so they are gone once that scene has been left again.
//
// Every key holds one type of value. Reading a key under another type than the one stored is a
// programming mistake; it is logged as an error and gives the reader's default.
//
// The static operations reach the one instance (a persistent singleton, created on first use);
// each has an instance twin named Internal... that does the work.

#include "game/core/bus/TimeSpan.hpp"
#include "game/core/singletons/Singleton.hpp"

#include "engine/core/Subscription.hpp"
#include "engine/core/TextAsset.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Scene;
}

class Mail : public Singleton<Mail> {
public:
    using TextAssetRef = std::shared_ptr<const engine::TextAsset>;
    using Value = std::variant<int, bool, TimeSpan, std::string, TextAssetRef>;

    static void AddPackage(std::string_view scene, std::string_view key, Value value);
    static void AddPackage(std::string_view key, Value value);
    // The value stored under (scene, key), or `defaultValue` when there is none.
    template <class T> static T GetPackage(std::string_view scene, std::string_view key, T defaultValue) {
        const Mail* const mail = Instance();
        return mail != nullptr ? mail->InternalGetPackage<T>(scene, key, std::move(defaultValue))
                               : defaultValue;
    }
    template <class T> static T GetPackage(std::string_view key, T defaultValue) {
        return GetPackage<T>(ActiveSceneName(), key, std::move(defaultValue));
    }
    static bool HasPackage(std::string_view scene, std::string_view key);
    static bool HasPackage(std::string_view key);

    void InternalAddPackage(std::string_view scene, std::string_view key, Value value);
    template <class T>
    T InternalGetPackage(std::string_view scene, std::string_view key, T defaultValue) const {
        const Value* const stored = Find(scene, key);
        if (stored == nullptr) {
            return defaultValue;
        }
        if (const T* const typed = std::get_if<T>(stored)) {
            return *typed;
        }
        ReportWrongType(scene, key, stored->index(), Value(std::in_place_type<T>).index());
        return defaultValue;
    }
    bool InternalHasPackage(std::string_view scene, std::string_view key) const;

    // Empties the packages of the unloaded scene's name.
    void SceneManagerOnSceneUnloaded(const engine::Scene& scene);

    void Awake() override;

private:
    using Packages = std::map<std::string, Value, std::less<>>;

    static std::string ActiveSceneName();
    static void ReportWrongType(std::string_view scene, std::string_view key, std::size_t storedIndex,
                                std::size_t wantedIndex);
    const Value* Find(std::string_view scene, std::string_view key) const;

    std::map<std::string, Packages, std::less<>> m_packages;
    engine::Subscription m_sceneUnloaded;
};
