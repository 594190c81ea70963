#pragma once
// Decides which pairs of collision objects the broadphase hands on to collision detection: the
// layer collision table, objects of one body, and pairs that could never produce a contact or
// a trigger event (two triggers, two objects that never move, a kinematic body against a
// static collider).

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <array>
#include <cstdint>

#include "platform/physics/bullet/ProxyInfo.h"

namespace bw {

class PairFilter final : public btOverlapFilterCallback {
  public:
    PairFilter();

    bool Allows(const ProxyInfo& a, const ProxyInfo& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    // Takes over the program's layer table; true when it differs from the one held so far.
    bool RefreshLayers();

  private:
    std::array<std::uint32_t, 32> _rows{};
    std::uint64_t _version = 0;
};

}  // namespace bw
