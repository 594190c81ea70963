#pragma once
// Reads and writes one editor-set field of a component by its path, through the component's
// own Fields list (so anything scene data can set, an animation can animate). Paths name a
// field ("color"), an item of a list field ("blendShapeWeights[0]"), or a field inside a record
// ("bursts[1].count", "style.tint"). Values travel as Vec4: float, int, bool in x; Vec2, Vec3
// in xy / xyz; Color in rgba.

#include <optional>
#include <string_view>

#include "platform/animation/AnimationTrack.h"
#include "platform/core/Component.h"

namespace bw {

class FieldAccess {
  public:
    struct Value {
        ValueKind kind;
        Vec4 value;
    };

    // The field's kind and value; nothing when the component has no such field (or it is of a
    // kind that cannot be animated, such as a string or a reference).
    static std::optional<Value> Read(Component& component, std::string_view path);
    // False when the component has no such field. Lists are never resized.
    static bool Write(Component& component, std::string_view path, Vec4 value);
};

}  // namespace bw
