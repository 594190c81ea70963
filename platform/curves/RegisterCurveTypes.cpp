/*
 * Adds both curve components to the given registry, each under a string equal to its class name.
 */
#include "platform/curves/RegisterCurveTypes.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/curves/BezierCurve.h"
#include "platform/curves/BezierPoint.h"

namespace bw {

void RegisterCurveTypes(ComponentRegistry& registry) {
    registry.Add<BezierCurve>("BezierCurve");
    registry.Add<BezierPoint>("BezierPoint");
}

}  // namespace bw
