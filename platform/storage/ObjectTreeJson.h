#pragma once
// Object trees (course templates, screens, product models, effects) in one JSON form:
//
//   { "name": "Lamp", "tag": "Untagged", "layer": "Ignore Raycast", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Runtime.Flicker", "fields": { "effect": "SparkEffect" } } ],
//     "children": [ ... ] }
//
// Component fields are the ones each component lists in `Fields()`. A reference field holds
// the path of an object inside the same tree ("" is the root, "Track/Point3" a descendant);
// "scene:Name" names an object of the live scene, found when the tree is loaded into it. An
// asset field holds the asset's name in the asset library.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

namespace bw {

class AssetLibrary;
class ComponentRegistry;
class Scene;
class SceneObject;
class Template;

// Scene data that cannot be read: names the file or object and what is wrong.
class SceneDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where type and asset names are looked up (the global registry and the context's library when null).
struct ObjectTreeContext {
    const ComponentRegistry* components = nullptr;
    const AssetLibrary* assets = nullptr;
};

class ObjectTreeJson {
  public:
    using Context = ObjectTreeContext;

    static std::shared_ptr<Template> LoadTemplate(const nlohmann::json& tree, const Context& context = {});
    static std::shared_ptr<Template> LoadTemplateFile(const std::filesystem::path& file,
                                                      const Context& context = {});
    // The two halves of LoadTemplateFile, with its messages: reading the file's JSON (which
    // touches nothing of the engine, so it may run on another thread) and building the
    // template from it.
    static nlohmann::json ReadTreeFile(const std::filesystem::path& file);
    static std::shared_ptr<Template> LoadTemplateFrom(const nlohmann::json& tree,
                                                      const std::filesystem::path& file,
                                                      const Context& context = {});
    // Builds the tree in a live scene (under `parent`, or at the top); its creation steps run
    // once every field is set.
    static SceneObject& LoadInto(Scene& scene, const nlohmann::json& tree, SceneObject* parent = nullptr,
                                 const Context& context = {});
    static nlohmann::json Save(const SceneObject& root, const Context& context = {});
};

}  // namespace bw
