#pragma once
// Gathers what a frame draws, once per frame, from the scene's active objects (see
// SceneContents). What lies in UI trees (objects with a canvas) is left to the UI pass, except
// lights, which light the models shown in UI elements too; such a model is gathered on its
// own for its element's rectangle.

#include "platform/render/gl/SceneContents.h"

namespace bw {

class Material;
class Scene;
class SceneObject;

class SceneCollector {
  public:
    void Collect(const Scene& scene, SceneContents& out) const;
    void CollectModel(SceneObject& root, SceneContents& out) const;
    // The material drawn when a renderer has none: plain white, lit.
    static const Material& DefaultMaterial();

  private:
    // What a walk down the tree carries from an object to its children.
    struct Walk {
        // RenderSettings::shadowLayers.
        unsigned shadowLayers;
        // The shadow caster the object's parts belong to; -1 for none.
        int caster;
        // Under a canvas: left to the UI pass.
        bool inCanvas;
    };
    void Visit(SceneObject& object, SceneContents& out, Walk walk) const;
    static void AddLight(const SceneObject& object, const Light& light, SceneContents& out);
};

}  // namespace bw
