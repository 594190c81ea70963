#pragma once
// How far the player has come along the course's path, 0 at the start and 1 where the finish
// is taken (a progress bar is full as the level is won). It never goes back: flying a loop
// does not lose ground.

#include "app/race/CoursePath.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace app {

class RaceProgress : public bw::Behaviour {
    BW_COMPONENT(RaceProgress)
  public:
    bw::Ref<bw::SceneObject> player;

    float Progress() const { return _progress; }
    // World units along the path, and how far along it the finish is taken.
    float Distance() const { return _best; }
    float Length() const { return _path.FinishDistance(); }

    void OnStart() override;
    void OnFrame() override;

  private:
    void Update();

    CoursePath _path;
    float _best = 0.0f;
    float _progress = 0.0f;
    bool _finished = false;
};

}  // namespace app
