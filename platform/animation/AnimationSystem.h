#pragma once
// Advances the scene's enabled animation controllers once per frame, after the behaviours'
// frame hooks and before the routines (frame step 4), in the order they were switched on.

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"

namespace bw {

class AnimationController;
class Scene;

class AnimationSystem : public SceneSystem {
  public:
    explicit AnimationSystem(Scene&) {}

    void Add(AnimationController& controller);
    void Remove(AnimationController& controller);
    std::size_t Count() const;

    void FrameStep(float delta) override;

  private:
    std::vector<Ref<AnimationController>> _controllers;
    bool _removed = false;  // an entry was emptied since the last frame step
};

}  // namespace bw
