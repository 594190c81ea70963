#pragma once
// One pool of flying diamonds for one payout: they burst out around their start point
// (scatter) and then glide to a target, usually the diamond counter (run).

#include "platform/core/Math.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlight {
  public:
    virtual ~DiamondFlight() = default;

    // Plays the "Fly" sound; every diamond switches on and glides to (target.x, target.y) in
    // the plane z = `zPos` after a random delay of 0 .. `gap` seconds, covering the fraction
    // `speed` (clamped to 0 .. 1) of the remaining way each physics step. With
    // `destroyAfter` each diamond goes away on arrival and the pool is emptied.
    virtual void RunDiamondsFromPoint(bw::Vec3 target, float speed, float gap, bool destroyAfter,
                                      float zPos) = 0;
    // Plays the "Crumbled" sound; every diamond switches on and glides to a random point
    // `minRadius` .. `maxRadius` away from where it is, in the plane z = `zPos`.
    virtual void ScatterDiamonds(float speed, float gap, float minRadius, float maxRadius, float zPos) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
