/*
 * Ties the render component types to the names scene data uses for them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"

namespace bw {

// The names are literals kept apart from the types, so renaming a class leaves its registered name
// alone. SkinnedMesh has its own entry although it derives from MeshRenderer.
void RegisterRenderTypes(ComponentRegistry& registry) {
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SkinnedMesh>("SkinnedMesh");
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<ParticleEffect>("ParticleEffect");
}

}  // namespace bw
