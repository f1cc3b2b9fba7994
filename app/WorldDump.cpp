/*
 * Turns the loaded scenes into one JSON tree, which is either written to a file or hashed. Write
 * and Hash both start from Capture, which calls DescribeObject for each object not being
 * destroyed. State that a component leaves out of Describe therefore changes neither result.
 */
#include "app/WorldDump.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json DescribeObject(const engine::GameObject& object) {
    const engine::Transform& transform = object.transform();
    const engine::Vector3 position = transform.position();
    const engine::Vector3 scale = transform.lossyScale();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        // The transform's values are written on the object itself, so it gets no component entry.
        if (component.get() == &transform || component->isDestroying()) {
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        component->Describe(fields);
        nlohmann::json entry = {{"type", component->typeName()}, {"enabled", component->enabled()}};
        // A component that describes nothing has no "fields" key.
        if (!fields.empty()) {
            entry["fields"] = std::move(fields);
        }
        components.push_back(std::move(entry));
    }
    const engine::Transform* parent = transform.parent();
    return {{"name", object.name()},
            {"parent", parent != nullptr ? parent->path() : ""},
            {"active", object.activeInHierarchy()},
            {"activeSelf", object.activeSelf()},
            {"scene", object.scene().name()},
            {"position", {position.x, position.y, position.z}},
            {"rotation", transform.rotation()},
            {"scale", {scale.x, scale.y, scale.z}},
            {"template", object.templateName()},
            {"components", std::move(components)}};
}

} // namespace

nlohmann::json WorldDump::Capture(engine::Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (engine::Scene* scene : engine.scenes().loadedScenes()) {
        for (const engine::GameObject* object : scene->objects()) {
            if (!object->isDestroying()) {
                objects.push_back(DescribeObject(*object));
            }
        }
    }
    // Frame and time count towards the hash, so identical objects at different frames still
    // differ.
    return {{"frame", engine.clock().frameCount},
            {"time", engine.clock().time},
            {"activeScene", engine.scenes().activeScene().name()},
            {"objects", std::move(objects)}};
}

std::uint64_t WorldDump::Hash(engine::Engine& engine) {
    std::uint64_t hash = 14695981039346656037ull;
    // Array order matters too: the same objects listed in another order hash differently.
    for (const char byte : Capture(engine).dump()) {
        // Without the cast, a signed char 0xC3 would sign-extend and flip the upper 56 bits; the
        // product wraps modulo 2^64.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

bool WorldDump::Write(engine::Engine& engine, const std::filesystem::path& path) {
    // Indented by two, unlike the compact text Hash reads, so hashing the file's bytes gives
    // another value.
    return engine::TextFile::WriteAtomically(path, Capture(engine).dump(2));
}
