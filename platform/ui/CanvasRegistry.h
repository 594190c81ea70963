#pragma once
// The enabled canvases of a scene, so that input and drawing do not search the whole scene.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"

namespace bw {

class Canvas;
class Scene;

class CanvasRegistry : public SceneSystem {
  public:
    explicit CanvasRegistry(Scene&) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Root canvases that are active and enabled, lowest sorting order first; equal orders
    // keep the order in which they were enabled.
    std::vector<Canvas*> RootCanvases();

  private:
    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace bw
