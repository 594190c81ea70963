/*
 * Passes the light's settings to a field visitor and reads its direction from the node, so turning
 * the node turns the light.
 */
#include "platform/render/Light.h"

#include "platform/core/SceneObject.h"

namespace bw {

void Light::Fields(FieldVisitor& v) {
    v("kind", kind);
    v("color", color);
    v("intensity", intensity);
    v("range", range);
    int mask = static_cast<int>(cullingMask);
    v("cullingMask", mask);
    cullingMask = static_cast<unsigned>(mask);
}

Vec3 Light::Direction() const {
    return Node().Forward();
}

}  // namespace bw
