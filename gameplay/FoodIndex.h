#pragma once
// The food of one scene, kept as food comes and goes, so that whoever looks for it does not
// walk the whole scene: every Eat joins when it is created and leaves when it is destroyed.
// The list stays in hierarchy order, and Snapshot gives what Scene::FindObjectsOf<Eat> would
// give at that moment: the same components, in the same order.

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"

namespace bw {
class Scene;
}

namespace Runtime {

class Eat;

class FoodIndex : public bw::SceneSystem {
  public:
    explicit FoodIndex(bw::Scene& scene) : _scene(scene) {}

    void Add(Eat& eat);
    void Remove(const Eat& eat);
    // The food on active objects of the scene, in hierarchy order, into `into` (emptied first).
    void Snapshot(std::vector<Eat*>& into);
    std::size_t Count() const { return _food.size(); }

  private:
    // Whether `a` comes before `b` where the scene walks its objects (a component's object
    // first, then its place among the object's components).
    static bool Before(const Eat& a, const Eat& b);

    bw::Scene& _scene;
    std::vector<bw::Ref<Eat>> _food;
    std::uint64_t _movesSeen = 0;
};

}  // namespace Runtime
