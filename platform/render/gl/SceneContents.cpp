/*
 * Empties all six lists; the vectors keep their capacity for the next gathering.
 */
#include "platform/render/gl/SceneContents.h"

namespace bw {

void SceneContents::Clear() {
    meshes.clear();
    sprites.clear();
    texts.clear();
    particles.clear();
    lights.clear();
    casters.clear();
}

}  // namespace bw
