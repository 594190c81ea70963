#pragma once
// A rotating light decoration of the reward screen: half a degree about its own z axis every
// physics step.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneNode.h"

namespace Packages::Scripts::Runtime::NativeShop {

class SpotlightEffects : public bw::Behaviour {
    BW_COMPONENT(SpotlightEffects)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.NativeShop.SpotlightEffects";
    static constexpr float DegreesPerStep = 0.5f;

    void OnPhysicsStep() override { Node().Rotate({0.0f, 0.0f, DegreesPerStep}); }
};

}  // namespace Packages::Scripts::Runtime::NativeShop
