/*
 * Hands one registry to each platform module's registration function and then to the gameplay's.
 * Component types from a further module need their own call here before scene data can name them.
 */
#include "app/race/RaceTypes.h"

#include "gameplay/RegisterGameplayTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/curves/RegisterCurveTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

namespace app {

void RegisterRaceTypes(bw::ComponentRegistry& registry) {
    bw::RegisterPhysicsTypes(registry);
    bw::RegisterRenderTypes(registry);
    bw::RegisterAnimationTypes(registry);
    bw::RegisterAudioTypes(registry);
    bw::RegisterUiTypes(registry);
    bw::RegisterCurveTypes(registry);
    RegisterGameplayTypes(registry);
}

}  // namespace app
