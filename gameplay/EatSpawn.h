#pragma once
// The course's authoring helper: the curve that food is spread along, the registry it is drawn
// from, and two commands that clear a level of its food and its path markers.

#include "gameplay/EatContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/curves/BezierCurve.h"

namespace Runtime {

class EatSpawn : public bw::Behaviour {
    BW_COMPONENT(EatSpawn)
  public:
    static constexpr const char* PathPointTag = "PathPoint";

    // Editor-set.
    bw::Ref<bw::BezierCurve> curve;
    bw::Ref<EatContainer> eatContainer;

    // Destroys every object of the scene that carries food, at once, in the order found.
    void DeletedProduct();
    // Destroys every object tagged "PathPoint", at once.
    void DeletedPathPoint();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Runtime
