#pragma once
// A behaviour the scene carries without logic of its own.

#include "platform/core/Behaviour.h"

class NewBehaviourScript : public bw::Behaviour {
    BW_COMPONENT(NewBehaviourScript)
  public:
    void OnStart() override {}
};
