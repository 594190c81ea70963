#pragma once
// A debris burst: flings the pieces (the direct children with bodies) away from its centre
// and shrinks them a little every frame.

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

class CellExplosion : public bw::Behaviour {
    BW_COMPONENT(CellExplosion)
  public:
    // Editor-set.
    float minForce = 5.0f;
    float maxForce = 10.0f;
    float radious = 10.0f;
    // How slowly the pieces shrink: they lose 0.01 / timer of their scale per frame.
    float timer = 2.0f;
    // The shrink per frame, set at the start.
    float size = 0.0f;

    void Explode();

    void Fields(bw::FieldVisitor& v) override;
    void OnStart() override;

  private:
    bw::Routine ChangeSize(bw::Ref<bw::SceneObject> piece);
};
