#pragma once
// Lets the active audio device tidy up once a frame (release what finished voices held). A
// scene gets it as soon as it has a sound player; what plays never depends on it.

#include "platform/core/SceneSystem.h"

namespace bw {

class Scene;

class AudioSystem final : public SceneSystem {
  public:
    explicit AudioSystem(Scene&) {}
    void FrameStep(float) override;
};

}  // namespace bw
