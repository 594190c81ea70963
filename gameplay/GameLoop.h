#pragma once
// The race's own loop on the scene object "====Scene====": it records a won level and tells
// the screens through OnFinish; every new race is a reload of the same scene.

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"

class GameLoop : public bw::Behaviour {
    BW_COMPONENT(GameLoop)
  public:
    static constexpr const char* SceneObjectName = "====Scene====";
    static constexpr const char* LevelKey = "Level";

    // Editor-set: raised when the level is won.
    bw::SceneEvent<> OnFinish;

    // Advances the stored "Level" by one, then raises OnFinish.
    void PlayerFinish();
    // Loads the active scene again by its name (at the end of the frame).
    void ReloadScene();

    void Fields(bw::FieldVisitor& v) override { v("OnFinish", OnFinish); }
    void Operations(bw::OperationVisitor& v) override;
};
