#pragma once
// A sphere collider of `radius` around `center`. Under a non-uniform scale the largest axis of
// the scale sets the radius.

#include "platform/physics/Collider.h"

namespace bw {

class SphereCollider final : public Collider {
    BW_COMPONENT(SphereCollider)
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    float _radius = 0.5f;
};

}  // namespace bw
