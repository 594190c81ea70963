#pragma once
// Moves one flying diamond. When its object switches on it takes a random uniform scale in
// `startSize`; SetInMotion abandons whatever motion ran before, waits a random 0 .. gap
// seconds and then glides the diamond's anchored position towards the target, the fraction
// `speed` of the remaining way each physics step (an ease-out), until it is within 5 units.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::RewardUI {

class FlyingDiamond : public bw::Behaviour {
    BW_COMPONENT(FlyingDiamond)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.RewardUI.FlyingDiamond";
    // Distance (in UI units) at which a gliding diamond counts as arrived.
    static constexpr float ArrivalDistance = 5.0f;

    FlyingDiamond() = default;
    // A copy keeps its settings and starts with no motion.
    FlyingDiamond(const FlyingDiamond& other) : bw::Behaviour(other), startSize(other.startSize) {}

    // Editor-set: smallest and largest scale.
    bw::Vec2 startSize{0, 0};

    // With `destroyAfter` the diamond's object is destroyed when it arrives. A `speed` of 0
    // or less never moves it (and it never arrives); 1 or more arrives on the next step.
    void SetInMotion(float gap, bool destroyAfter, bw::Vec3 target, float speed, float zPos);
    // Whether a delayed start or a glide is under way.
    bool InMotion() const { return _delayedStart.IsRunning() || _lastMotion.IsRunning(); }

    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override { v("startSize", startSize); }

  private:
    bw::Routine StartCoroutineMotion(float gap, bool destroyAfter, bw::Vec3 target, float speed, float zPos);
    bw::Routine Motion(float gap, bool destroyAfter, bw::Vec3 target, float speed, float zPos);

    bw::Ref<bw::UiRect> _selfTransform;
    // Kept with the motion handles; nothing sets it.
    bw::RoutineHandle _pastMotion;
    bw::RoutineHandle _lastMotion;
    bw::RoutineHandle _delayedStart;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
