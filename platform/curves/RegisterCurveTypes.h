#pragma once
// Makes the curve components known to scene data by name: "BezierCurve", "BezierPoint".

namespace bw {

class ComponentRegistry;

void RegisterCurveTypes(ComponentRegistry& registry);

}  // namespace bw
