#pragma once
// A name label over a character that keeps facing the camera (in a scene that is drawn: the
// turn is only for the picture).

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

class NamePanel : public bw::Behaviour {
    BW_COMPONENT(NamePanel)
  public:
    void OnStart() override;
    void OnFrame() override;

  private:
    bw::SceneNode* _transform = nullptr;
    bw::Ref<bw::SceneObject> _camTransform;
};

}  // namespace Runtime
