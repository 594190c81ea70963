#pragma once
// Keeps an advert button disabled, with its loading picture (the child "ImageAdsLoad") shown,
// until the advert provider has a rewarded advert ready; then enables it, hides the picture
// and stops listening. The listening state lives with the provider's subscription, so the
// button still comes alive when the advert arrives after this object is gone.

#include <memory>
#include <string_view>

#include "package/chest_box/AdsButton.h"
#include "package/core/ScreenAds.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class AdsButtonImpl final : public AdsButton {
  public:
    static constexpr std::string_view LoadImageName = "ImageAdsLoad";

    // `buttonGo` must be a live button with a direct child "ImageAdsLoad"; throws
    // std::invalid_argument otherwise, or without a provider.
    AdsButtonImpl(bw::Button& buttonGo, const std::shared_ptr<Screens::ScreenUtils::ScreenAds>& screenAds);
    AdsButtonImpl(const AdsButtonImpl&) = delete;
    AdsButtonImpl& operator=(const AdsButtonImpl&) = delete;

    // Stops listening for adverts; the button becomes interactable and the picture goes.
    void SetEnable();
    // The button becomes non-interactable and the loading picture shows.
    void SetDisable();

  private:
    struct State;

    std::shared_ptr<State> _state;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
