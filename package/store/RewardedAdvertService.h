#pragma once
// The rewarded-advert provider of one scene, for the advert components of the store and the
// native shop. The composition root sets it when it builds the scene
// (`scene.System<RewardedAdvertService>().SetAds(&ads)`); it ends with the scene.

#include "package/core/ScreenAds.h"
#include "platform/core/SceneSystem.h"

namespace bw {
class Scene;
}  // namespace bw

namespace Packages::Scripts::Runtime::Store {

class RewardedAdvertService : public bw::SceneSystem {
  public:
    explicit RewardedAdvertService(bw::Scene&) {}

    // The provider must outlive the scene, or be reset before it goes.
    void SetAds(Screens::ScreenUtils::ScreenAds* ads) { _ads = ads; }
    Screens::ScreenUtils::ScreenAds* Ads() const { return _ads; }

  private:
    Screens::ScreenUtils::ScreenAds* _ads = nullptr;
};

}  // namespace Packages::Scripts::Runtime::Store
