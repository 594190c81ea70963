/*
 * Hands five offer behaviours to the component registry, each under the name its own class
 * declares.
 */
#include "package/offers/RegisterOffersTypes.h"

#include <string>

#include "package/offers/HidePopUp.h"
#include "package/offers/VipReward.h"
#include "package/offers/VipScreenClaimButton.h"
#include "package/offers/VipScreenNoThanksButton.h"
#include "package/offers/VipScreenOptionState.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Offers {

namespace {

// T must declare a static TypeName. Taking the key from the class keeps it the same as the class's
// own constant.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

void RegisterOffersTypes(bw::ComponentRegistry& registry) {
    Add<VipScreenClaimButton>(registry);
    Add<VipScreenNoThanksButton>(registry);
    Add<VipScreenOptionState>(registry);
    Add<VipReward>(registry);
    Add<HidePopUp>(registry);
}

}  // namespace Packages::Scripts::Runtime::Offers
