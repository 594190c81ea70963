#pragma once
// Advances the scene's enabled animation controllers once per frame, after the behaviours'
// frame hooks and before the routines (frame step 4), in the order they were switched on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"

namespace bw {

class AnimationController;
class Scene;

class AnimationSystem : public SceneSystem {
  public:
    explicit AnimationSystem(Scene& scene) : _scene(scene) {}

    void Add(AnimationController& controller);
    void Remove(AnimationController& controller);
    std::size_t Count() const;

    void FrameStep(float delta) override;

  private:
    struct Entry {
        Ref<AnimationController> controller;
        // In a scene nobody draws, a controller whose state can do nothing but move its clock
        // is parked: it is only moved on, without the checks a full step makes. Whatever
        // could change that (being switched off, paused, another state, a drawn scene) takes
        // it out of the parked state first.
        AnimationController* parked = nullptr;
        // The parked controller's record (AnimationController::ParkedRecord), fetched ahead.
        const void* record = nullptr;
    };
    Scene& _scene;
    std::vector<Entry> _controllers;
    std::uint64_t _pausesSeen = 0;
    bool _removed = false;  // an entry was emptied since the last frame step
};

}  // namespace bw
