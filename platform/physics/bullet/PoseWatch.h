#pragma once
// One collider with an object of its own, as the per-step check for moves and layer changes
// reads it: packed together with the others, so the hot loop of a big level stays small.

#include <cstdint>

#include "platform/core/Math.h"

namespace bw {

class SceneNode;
class SceneObject;
struct ColliderRecord;

struct PoseWatch {
    const SceneNode* node;
    const SceneObject* owner;
    ColliderRecord* record;
    int layer;
    std::uint32_t version;
    Mat4 last;
};

}  // namespace bw
