#pragma once
// Turns the light rays behind the chest by one degree about their z axis every physics step.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class RotateChestLight : public bw::Behaviour {
    BW_COMPONENT(RotateChestLight)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.RotateChestLight";
    static constexpr float DegreesPerStep = 1.0f;

    void OnPhysicsStep() override;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
