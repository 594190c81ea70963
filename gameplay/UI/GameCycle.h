#pragma once
// A behaviour of the game's UI without logic of its own.

#include "platform/core/Behaviour.h"

namespace UI {

class GameCycle : public bw::Behaviour {
    BW_COMPONENT(GameCycle)
  public:
    void OnStart() override {}
};

}  // namespace UI
