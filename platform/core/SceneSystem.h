#pragma once
// A service of one scene that takes part in the frame (the physics world, the UI's pointer
// dispatch). Systems are made on first use by `Scene::System<T>()` and end with their scene,
// after its objects.

namespace bw {

class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // Frame step 2: dispatch queued input.
    virtual void DispatchInput() {}
    // Frame step 3, after the physics hooks of the behaviours.
    virtual void PhysicsStep(float) {}
    // Frame step 4, after the frame hooks of the behaviours and before the routines.
    virtual void FrameStep(float) {}
};

}  // namespace bw
