#include "package/chest_box/AdsButtonImpl.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneNode.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

// Shared by the button object and the provider's subscription. It holds the provider weakly:
// the provider owns the subscription, which owns this.
struct AdsButtonImpl::State {
    bw::Ref<bw::Button> _button;
    std::weak_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
    bw::Ref<bw::SceneObject> _loadImage;
    bw::Subscription _subscription = 0;

    void SetEnable() {
        // Unsubscribing may drop the provider's hold on this state while it runs.
        const bw::Subscription subscription = _subscription;
        _subscription = 0;
        if (bw::Button* button = _button.Get()) button->interactable = true;
        if (bw::SceneObject* loadImage = _loadImage.Get()) loadImage->SetActive(false);
        if (subscription == 0) return;
        if (auto screenAds = _screenAds.lock()) screenAds->UnsubscribeOnRewardLoaded(subscription);
    }

    void SetDisable() {
        if (bw::Button* button = _button.Get()) button->interactable = false;
        if (bw::SceneObject* loadImage = _loadImage.Get()) loadImage->SetActive(true);
    }
};

AdsButtonImpl::AdsButtonImpl(bw::Button& buttonGo,
                             const std::shared_ptr<Screens::ScreenUtils::ScreenAds>& screenAds)
    : _state(std::make_shared<State>()) {
    if (!screenAds) throw std::invalid_argument("The advert button needs an advert provider");
    if (!buttonGo.HasOwner())
        throw std::invalid_argument("The advert button must be a component of a scene object");
    bw::SceneNode* loadImage = buttonGo.Node().Find(LoadImageName);
    if (!loadImage)
        throw std::invalid_argument("The advert button " + buttonGo.Owner().Name() + " has no child " +
                                    std::string(LoadImageName));
    _state->_button = buttonGo;
    _state->_screenAds = screenAds;
    _state->_loadImage = loadImage->Owner();

    _state->_subscription = screenAds->SubscribeOnRewardLoaded([state = _state] {
        // A copy on the stack: unsubscribing destroys this handler and what it captured.
        const std::shared_ptr<State> keep = state;  // NOLINT(performance-unnecessary-copy-initialization)
        keep->SetEnable();
    });
    if (screenAds->RewardIsLoaded()) {
        SetEnable();
    } else {
        SetDisable();
    }
}

void AdsButtonImpl::SetEnable() {
    const std::shared_ptr<State> keep = _state;
    keep->SetEnable();
}

void AdsButtonImpl::SetDisable() {
    _state->SetDisable();
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
