#pragma once
// Resources by name: text assets from the assets folder and object templates.
//
// An object template is a builder function registered under a name ("Player", "Coin"); creating
// it builds a new object tree, records the template name on its root, and only then wakes its
// components, so each component sees all its companions when it is created.

#include "engine/core/TextAsset.hpp"
#include "engine/core/Vector3.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
public:
    // The folder the game's data is read from: $ZET_ASSETS_DIR, else the one found at start-up.
    static const std::filesystem::path& AssetsDirectory();
    static void SetAssetsDirectory(std::filesystem::path directory);
    // The folder of art baked at build time: $ZET_BAKED_DIR, else the one found at start-up.
    static const std::filesystem::path& BakedDirectory();
    static void SetBakedDirectory(std::filesystem::path directory);

    // A text asset by name relative to the assets folder, with or without its extension
    // (".json", ".txt", ".csv", ".map" are tried). Names that climb out of the folder are refused.
    static std::optional<TextAsset> LoadText(std::string_view name);
    // The absolute path of an asset, if the name is safe (no absolute path, no "..").
    static std::optional<std::filesystem::path> AssetPath(std::string_view name);
    // The same for a file of baked art ("player/head.png"), under the baked folder.
    static std::optional<std::filesystem::path> BakedPath(std::string_view name);

    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    static std::vector<std::string> TemplateNames();
    // Builds an object from a template, in the active scene or under `parent`. An unknown name is
    // logged as an error and gives nullptr.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, Vector3 position, float rotation = 0.0f,
                                   Transform* parent = nullptr);
};

} // namespace engine
