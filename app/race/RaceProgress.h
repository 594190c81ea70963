#pragma once
// How far the player has come along the course's path, 0 at the start and 1 at the last
// waypoint, for a progress bar. It never goes back: flying a loop does not lose ground.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace app {

class RaceProgress : public bw::Behaviour {
    BW_COMPONENT(RaceProgress)
  public:
    bw::Ref<bw::SceneObject> player;

    float Progress() const { return _progress; }
    // World units along the path, and the path's length.
    float Distance() const { return _best; }
    float Length() const { return _length; }

    void OnStart() override;
    void OnFrame() override;

  private:
    // Distance along the path of the point on it nearest to `position`, searched near the last one.
    float Along(bw::Vec3 position) const;

    std::vector<bw::Vec3> _points;
    std::vector<float> _starts;
    float _length = 0.0f;
    float _best = 0.0f;
    float _progress = 0.0f;
};

}  // namespace app
