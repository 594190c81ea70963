#pragma once
// A behaviour the scene carries without logic of its own.

#include "platform/core/Behaviour.h"

class GameRules : public bw::Behaviour {
    BW_COMPONENT(GameRules)
  public:
    void OnStart() override {}
};
