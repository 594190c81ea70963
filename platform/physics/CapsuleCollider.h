#pragma once
// A capsule collider: a cylinder with half-sphere caps, `height` long in all (caps included)
// along the axis `direction` (0 = X, 1 = Y, 2 = Z), around `center`. The scale along the axis
// stretches the height; the larger of the other two sets the radius.

#include "platform/physics/Collider.h"

namespace bw {

class CapsuleCollider final : public Collider {
    BW_COMPONENT(CapsuleCollider)
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // Values outside 0..2 fall back to the Y axis.
    void SetDirection(int axis);

    ColliderShape Shape() const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace bw
