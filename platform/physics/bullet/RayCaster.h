#pragma once
// Ray casts: the broadphase finds the objects whose bounds the ray crosses, then each collider
// of those is tested exactly.

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionObject;

namespace bw {

class RayCaster {
  public:
    // The hits into `hits` (already empty) of a ray along the unit vector `unit`: the nearest
    // only, or all of them nearest first.
    void Cast(btBroadphaseInterface& broadphase, Vec3 origin, Vec3 unit, float maxDistance,
              unsigned layerMask, bool all, std::vector<RaycastHit>& hits);

    // Where a nearest-hit ray cast puts its hit.
    std::vector<RaycastHit>& NearestHits() { return _nearest; }

  private:
    // Kept for their storage: ray casts happen every frame.
    std::vector<const btCollisionObject*> _candidates;
    std::vector<RaycastHit> _nearest;
};

}  // namespace bw
