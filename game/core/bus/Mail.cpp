/*
 * Stores packages in a map of scene names, each holding a map of keys to values. The static
 * functions fetch the instance and forward to it; without an instance a write is dropped and
 * HasPackage answers false. The one-key forms fill in the active scene's name and then take the
 * two-key path. Lookups end in Find, which never adds an entry.
 */
#include "game/core/bus/Mail.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

#include <array>

namespace {

// The names of Mail::Value's alternatives, in their order.
constexpr std::array<const char*, std::variant_size_v<Mail::Value>> VALUE_TYPE_NAMES{
    "int", "bool", "TimeSpan", "string", "TextAsset"};

} // namespace

void Mail::AddPackage(std::string_view scene, std::string_view key, Value value) {
    if (Mail* const mail = Instance()) {
        mail->InternalAddPackage(scene, key, std::move(value));
    }
}

void Mail::AddPackage(std::string_view key, Value value) {
    AddPackage(ActiveSceneName(), key, std::move(value));
}

bool Mail::HasPackage(std::string_view scene, std::string_view key) {
    const Mail* const mail = Instance();
    return mail != nullptr && mail->InternalHasPackage(scene, key);
}

bool Mail::HasPackage(std::string_view key) {
    return HasPackage(ActiveSceneName(), key);
}

void Mail::InternalAddPackage(std::string_view scene, std::string_view key, Value value) {
    auto packages = m_packages.find(scene);
    // Looking up by string_view first means the scene name is copied into a string only when the
    // scene has no entry yet.
    if (packages == m_packages.end()) {
        packages = m_packages.emplace(std::string(scene), Packages()).first;
    }
    // A second write under the same key replaces the value together with its type: after 3 and
    // then "a", the key holds a string.
    packages->second.insert_or_assign(std::string(key), std::move(value));
}

bool Mail::InternalHasPackage(std::string_view scene, std::string_view key) const {
    return Find(scene, key) != nullptr;
}

void Mail::SceneManagerOnSceneUnloaded(const engine::Scene& scene) {
    if (const auto packages = m_packages.find(scene.name()); packages != m_packages.end()) {
        // Only the inner map is emptied; the scene's own entry stays for the next write.
        packages->second.clear();
    }
}

void Mail::Awake() {
    m_sceneUnloaded = engine::Engine::Get().scenes().sceneUnloaded.Add(
        [this](engine::Scene& scene) { SceneManagerOnSceneUnloaded(scene); });
}

std::string Mail::ActiveSceneName() {
    return engine::Engine::Get().scenes().activeScene().name();
}

void Mail::ReportWrongType(std::string_view scene, std::string_view key, std::size_t storedIndex,
                           std::size_t wantedIndex) {
    // Both indexes are positions in Mail::Value, so the name table must follow its order: an int
    // read as a bool passes 0 and 1 and logs "it holds int, not bool".
    engine::Log::Error("Mail: invalid cast of the package '" + std::string(key) + "' of scene '" +
                       std::string(scene) + "': it holds " + VALUE_TYPE_NAMES.at(storedIndex) + ", not " +
                       VALUE_TYPE_NAMES.at(wantedIndex));
}

// The result points into the map, so it must not be kept past the unloading of that scene.
const Mail::Value* Mail::Find(std::string_view scene, std::string_view key) const {
    const auto packages = m_packages.find(scene);
    if (packages == m_packages.end()) {
        return nullptr;
    }
    const auto value = packages->second.find(key);
    return value != packages->second.end() ? &value->second : nullptr;
}
