/*
 * Looks up the scene's advert provider afresh on each request, hands it a callback, and raises
 * onRewarded when that callback runs. The button listener is added on enable and removed on
 * disable, with its subscription kept in _click between the two.
 */
#include "package/store/RewardedAdvertMono.h"

#include "package/store/RewardedAdvertService.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Store {

void RewardedAdvertMono::ShowAdvert() {
    bw::Scene* scene = GetScene();
    // A missing scene, service or provider each ends as null, so the single check below covers all
    // three.
    RewardedAdvertService* service = scene ? scene->FindSystem<RewardedAdvertService>() : nullptr;
    Screens::ScreenUtils::ScreenAds* ads = service ? service->Ads() : nullptr;
    if (!ads) {
        bw::Log::Error(NoProviderMessage);
        return;
    }
    // The reward may come after this object has gone (the player left the screen meanwhile).
    ads->ActionAfterReward([self = bw::Ref<RewardedAdvertMono>(this)] {
        if (RewardedAdvertMono* advert = self.Get()) advert->onRewarded.Invoke();
    });
}

void RewardedAdvertMono::OnEnabled() {
    if (auto* button = GetComponent<bw::Button>())
        _click = button->onClick.AddListener([this] { ShowAdvert(); });
}

void RewardedAdvertMono::OnDisabled() {
    // Zero in _click means nothing was subscribed, as when the object had no button on enable.
    if (auto* button = GetComponent<bw::Button>(); button && _click) button->onClick.RemoveListener(_click);
    _click = 0;
}

void RewardedAdvertMono::Operations(bw::OperationVisitor& v) {
    v("ShowAdvert", [this] { ShowAdvert(); });
}

}  // namespace Packages::Scripts::Runtime::Store
