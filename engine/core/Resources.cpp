/*
 * Turns asset and baked-art names into paths inside their folders, reads text assets and builds
 * object trees from registered builders. One function-local static holds both folders and the
 * template map, so it is ready whenever it is first asked for, even during static initialisation.
 * A folder is chosen on first use and then kept. Both kinds of name pass through the same path
 * check, and both forms of Instantiate through the same build helper.
 */
#include "engine/core/Resources.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"

#include <cstdlib>
#include <map>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    fs::path assets;
    fs::path baked;
    // The transparent comparison lets a string_view be looked up without making a std::string. The
    // map's sorting also gives TemplateNames its alphabetical order.
    std::map<std::string, TemplateBuilder, std::less<>> templates;
};

ResourceState& state() {
    static ResourceState instance;
    return instance;
}

fs::path FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path(fallback);
}

#ifndef ZET_DEFAULT_ASSETS_DIR
#define ZET_DEFAULT_ASSETS_DIR "assets"
#endif
#ifndef ZET_DEFAULT_BAKED_DIR
#define ZET_DEFAULT_BAKED_DIR "baked"
#endif

} // namespace

const fs::path& Resources::AssetsDirectory() {
    ResourceState& s = state();
    // An empty path means "not chosen yet", so setting an empty directory makes the next call
    // consult the environment again.
    if (s.assets.empty()) {
        s.assets = FromEnvironment("ZET_ASSETS_DIR", ZET_DEFAULT_ASSETS_DIR);
    }
    return s.assets;
}

void Resources::SetAssetsDirectory(fs::path directory) {
    state().assets = std::move(directory);
}

const fs::path& Resources::BakedDirectory() {
    ResourceState& s = state();
    if (s.baked.empty()) {
        s.baked = FromEnvironment("ZET_BAKED_DIR", ZET_DEFAULT_BAKED_DIR);
    }
    return s.baked;
}

void Resources::SetBakedDirectory(fs::path directory) {
    state().baked = std::move(directory);
}

namespace {

// `name` below `folder`, unless the name is empty, absolute or climbs out with "..".
std::optional<fs::path> InsideFolder(const fs::path& folder, std::string_view name) {
    // Normalising first folds away harmless inner steps: "a/../b.json" becomes "b.json" and is
    // accepted, while "a/../../b.json" becomes "../b.json" and is refused below. This works on the
    // text alone and does not touch the disk.
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.empty() || relative.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return folder / relative;
}

} // namespace

std::optional<fs::path> Resources::AssetPath(std::string_view name) {
    return InsideFolder(AssetsDirectory(), name);
}

std::optional<fs::path> Resources::BakedPath(std::string_view name) {
    return InsideFolder(BakedDirectory(), name);
}

std::optional<TextAsset> Resources::LoadText(std::string_view name) {
    const auto path = AssetPath(name);
    if (!path) {
        Log::Error("Refused to load the asset '" + std::string(name) +
                   "': names stay inside the assets folder");
        return std::nullopt;
    }
    // The name is tried as given first, then with each extension appended, not replaced:
    // "level.v2" can find "level.v2.json". When several files match, the earlier extension wins.
    for (const char* extension : {"", ".json", ".txt", ".csv", ".map"}) {
        const fs::path candidate = path->string() + extension;
        std::error_code error;
        // With the error code this overload does not throw; a check that fails counts as no file,
        // and the next extension is tried.
        if (!fs::is_regular_file(candidate, error)) {
            continue;
        }
        ReadResult<std::string> text = TextFile::Read(candidate);
        if (text) {
            // The stem drops the folder and the last extension: "levels/one.json" gives "one".
            return TextAsset{candidate.stem().string(), std::move(*text)};
        }
        // A file that vanished between the check and the read is treated as absent and the search
        // goes on. Other failures end it, so a damaged file is not hidden by a sibling with
        // another extension.
        if (!text.error().missing) {
            Log::Error("The asset " + text.error().Line());
            return std::nullopt;
        }
    }
    // Finding no candidate is not logged; the empty result is the caller's only sign.
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
    // Registering a name again replaces its earlier builder.
    state().templates.insert_or_assign(std::move(name), std::move(builder));
}

bool Resources::HasTemplate(std::string_view name) {
    return state().templates.find(name) != state().templates.end();
}

std::vector<std::string> Resources::TemplateNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : state().templates) {
        names.push_back(name);
    }
    return names;
}

namespace {

// Builds a template's object tree; `place` positions the root before the builder runs, so the
// components see their final place when they wake.
GameObject* Build(std::string_view name, Transform* parent, const std::function<void(Transform&)>& place) {
    const auto& templates = state().templates;
    const auto found = templates.find(name);
    if (found == templates.end()) {
        Log::Error("Unknown object template '" + std::string(name) + "'");
        return nullptr;
    }
    // Held until the function returns, so the root is created, named, placed and filled within one
    // construction scope.
    const ConstructionScope construction;
    GameObject& root = GameObject::Create(std::string(name), parent);
    root.setTemplateName(std::string(name));
    place(root.transform());
    // The iterator stays valid if the builder registers further templates, since inserting into a
    // std::map does not disturb existing entries.
    found->second(root);
    return &root;
}

} // namespace

GameObject* Resources::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, parent, [](Transform&) {});
}

GameObject* Resources::Instantiate(std::string_view name, Vector3 position, float rotation,
                                   Transform* parent) {
    return Build(name, parent, [position, rotation](Transform& root) {
        root.setPosition(position);
        root.setRotation(rotation);
    });
}

} // namespace engine
