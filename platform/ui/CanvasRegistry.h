#pragma once
// The enabled canvases of a scene, so that input and drawing do not search the whole scene.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/SpareLists.h"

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

    // The same list, in storage the registry lends for as long as the list lives and takes back
    // afterwards: the walks of every frame (layout, drawing, pointer hits) allocate nothing.
    class Roots {
      public:
        explicit Roots(CanvasRegistry& registry) : _list(registry._lists.Lend()) { registry.Collect(*_list); }
        auto begin() { return _list->begin(); }
        auto end() { return _list->end(); }
        std::size_t size() { return _list->size(); }
        Canvas* operator[](std::size_t i) { return (*_list)[i]; }

      private:
        SpareLists<Canvas*>::Lent _list;
    };

  private:
    void Collect(std::vector<Canvas*>& roots);

    std::vector<Ref<Canvas>> _canvases;
    SpareLists<Canvas*> _lists;
};

}  // namespace bw
