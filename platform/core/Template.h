#pragma once
// Level templates: object trees kept outside the live scene (a course, a product's model, an
// effect) and copied into it. A copy is deep: every object with its components; references
// that lead inside the copied tree are re-pointed to the copies, those outside stay.

#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace bw {

class Scene;

class Template : public Asset {
  public:
    explicit Template(const std::string& name);
    ~Template() override;

    // The tree. Its objects belong to no scene, so none of their hooks ever run.
    SceneObject& Root() { return *_root; }
    const SceneObject& Root() const { return *_root; }

    // A template of `original` as it is now (a tree of the live scene, or another template's):
    // a deep copy, references inside it re-pointed to the copies, those outside kept. Keeping
    // a screen as it was built, before any visit changed it, is one use:
    //
    //     auto pristine = bw::Template::CopyOf(screen);
    //     bw::SceneObject& fresh = bw::Instantiate(*pristine, provider);
    static std::shared_ptr<Template> CopyOf(const SceneObject& original);

  private:
    std::unique_ptr<SceneObject> _root;
};

// Copies at the template's own position and rotation, at the top of the active scene.
SceneObject& Instantiate(const Template& original);
// Copies at a world position and rotation, at the top of the active scene.
SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation);
// Copies under `parent`, keeping the original's local pose (in `parent`'s scene).
SceneObject& Instantiate(const Template& original, SceneObject& parent);
// The same for any object tree, live or not.
SceneObject& Instantiate(const SceneObject& original, Scene& scene);
SceneObject& Instantiate(const SceneObject& original, Scene& scene, Vec3 position, Quat rotation);
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);

}  // namespace bw
