#pragma once
// The course's waypoints for the bots: the anchor points of the curve on the same object, read
// once when the race starts.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

class Path : public bw::Behaviour {
    BW_COMPONENT(Path)
  public:
    // The scene-wide path: the last one created.
    static bw::Ref<Path> Init;

    // The curve's anchor points in curve order; empty until the start step.
    const std::vector<bw::Ref<bw::SceneObject>>& Points() const { return _points; }

    // The anchor points of the curve on this object, as a fresh list in curve order.
    std::vector<bw::Ref<bw::SceneObject>> GetPoints() const;

    void OnCreated() override;
    void OnStart() override;

  private:
    bw::SceneNode* _thisTransform = nullptr;
    std::vector<bw::Ref<bw::SceneObject>> _points;
};

}  // namespace Runtime
