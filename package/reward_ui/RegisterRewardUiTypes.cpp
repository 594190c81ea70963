/*
 * Enters the reward UI's behaviours in the component registry, each under the name its own class
 * declares.
 */
#include "package/reward_ui/RegisterRewardUiTypes.h"

#include <string>

#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondPrizeImpl.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::RewardUI {
namespace {

// T must declare a static TypeName. That is a string_view, which does not turn into a std::string
// by itself, so the string is built explicitly.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

// A new behaviour of this namespace needs a line here before scene data can refer to it by name.
// Plain classes such as ReusableUIScreenImpl are not behaviours and have no place in the list.
void RegisterRewardUiTypes(bw::ComponentRegistry& registry) {
    Add<DiamondProviderMono>(registry);
    Add<DiamondPrizeImpl>(registry);
    Add<ReusableUIProviderMono>(registry);
    Add<DynamicChangeableNumberProviderMono>(registry);
    Add<DynamicChangeableNumberReferenceHolderMono>(registry);
    Add<DynamicChangeableNumberSoundReferenceHolderMono>(registry);
    Add<FlyingDiamond>(registry);
    Add<DiamondFlightSoundReferenceHolderMono>(registry);
    Add<DynamicChangeableNumberMono>(registry);
    Add<DiamondFlightManagerMono>(registry);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
