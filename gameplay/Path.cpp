/*
 * Publishes itself as the scene-wide path on creation, then copies the curve's anchors at the
 * start; without a curve the list is empty.
 */
#include "gameplay/Path.h"

#include "platform/curves/BezierCurve.h"

namespace Runtime {

bw::Ref<Path> Path::Init;

std::vector<bw::Ref<bw::SceneObject>> Path::GetPoints() const {
    const auto* curve = GetComponent<bw::BezierCurve>();
    return curve ? curve->GetAnchorPoints() : std::vector<bw::Ref<bw::SceneObject>>{};
}

void Path::OnCreated() {
    Init = this;
    _thisTransform = &Node();
}

void Path::OnStart() {
    _points = GetPoints();
}

}  // namespace Runtime
