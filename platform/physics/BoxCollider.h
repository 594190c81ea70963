#pragma once
// A box collider: `size` edge lengths around `center`, in the node's space.

#include "platform/physics/Collider.h"

namespace bw {

class BoxCollider final : public Collider {
    BW_COMPONENT(BoxCollider)
  public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    ColliderShape Shape() const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    Vec3 _size{1, 1, 1};
};

}  // namespace bw
