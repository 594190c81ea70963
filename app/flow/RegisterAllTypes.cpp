/*
 * Fills one component registry by passing it in turn to the register function of each module, from
 * physics, rendering and interface through gameplay and race to the screens package. Nothing is
 * kept here between calls.
 */
#include "app/flow/RegisterAllTypes.h"

#include "app/race/RaceTypes.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "package/chest_box/RegisterChestBoxTypes.h"
#include "package/chest_room/RegisterChestRoomTypes.h"
#include "package/core/RegisterPackageCoreTypes.h"
#include "package/daily_bonus/RegisterDailyBonusTypes.h"
#include "package/daily_missions/RegisterDailyMissionsTypes.h"
#include "package/native_shop/RegisterNativeShopTypes.h"
#include "package/offers/RegisterOffersTypes.h"
#include "package/reward_ui/RegisterRewardUiTypes.h"
#include "package/screens/RegisterScreensTypes.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/curves/RegisterCurveTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

namespace app {

// A new module needs both its header above and its call in this list; without the call its
// component types do not reach the registry by this route.
void RegisterAllTypes(bw::ComponentRegistry& registry) {
    namespace P = Packages::Scripts::Runtime;
    bw::RegisterPhysicsTypes(registry);
    bw::RegisterRenderTypes(registry);
    bw::RegisterAnimationTypes(registry);
    bw::RegisterAudioTypes(registry);
    bw::RegisterUiTypes(registry);
    bw::RegisterCurveTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterRaceTypes(registry);
    P::RegisterPackageCoreTypes(registry);
    P::RewardUI::RegisterRewardUiTypes(registry);
    P::Screens::RegisterScreensTypes(registry);
    // Chest boxes and chest rooms have calls of their own, beside that of the Screens namespace
    // around them.
    P::Screens::ChestBox::RegisterChestBoxTypes(registry);
    P::Screens::ChestRoom::RegisterChestRoomTypes(registry);
    P::Store::RegisterStoreTypes(registry);
    P::NativeShop::RegisterNativeShopTypes(registry);
    P::DailyMissions::RegisterDailyMissionsTypes(registry);
    P::DailyBonus::RegisterDailyBonusTypes(registry);
    P::Offers::RegisterOffersTypes(registry);
}

}  // namespace app
