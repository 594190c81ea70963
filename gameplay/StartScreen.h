#pragma once
// The game's own start-screen behaviour (not the screens package's start screen); it carries
// no logic.

#include "platform/core/Behaviour.h"

class StartScreen : public bw::Behaviour {
    BW_COMPONENT(StartScreen)
  public:
    void OnStart() override {}
};
