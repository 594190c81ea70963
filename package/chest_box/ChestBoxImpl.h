#pragma once
// The chest box screen over its reference holder. Building it chooses the prize (an unowned
// product from the settings' lists, else the default diamond prize), wires the chest's sounds
// and keeps the advert button disabled until an advert is ready. ButtonFreeOpen opens the
// chest at once; ButtonAdsOpen opens it once the advert's reward is earned and reports
// ChestBoxOpened; both switch to ScreenPresetOpenClicked. ButtonPickUp pays the prize out
// once. One object serves one chest: a new prize needs a new chest box.

#include <memory>
#include <vector>

#include "package/chest_box/AdsButtonImpl.h"
#include "package/chest_box/ChestBox.h"
#include "package/chest_box/ChestBoxReferenceHolder.h"
#include "package/chest_box/ChestBoxSettings.h"
#include "package/chest_box/ChestViewImpl.h"
#include "package/chest_box/ProductChanger.h"
#include "package/core/AudioPlayer.h"
#include "package/core/BaseScreenImpl.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAds.h"
#include "package/core/ScreenAnalytics.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {
class ChestRoomPrizeSetter;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxImpl : public BaseScreenImpl, public ChestBox {
  public:
    // Burst radius of a diamond prize's flight, smallest and largest.
    static constexpr bw::Vec2 PrizeRadius{150, 250};

    // The holder (normally ChestBoxReferenceHolderMono, whose object also carries the
    // ChestBoxSoundReferenceHolderMono), the catalogue, the settings and the scheduler must be
    // scene components. The holder must name a ChestObject with an AnimationController and a
    // ChestBoxAnimationEvents, and buttons ButtonAdsOpen (with its child "ImageAdsLoad"),
    // ButtonFreeOpen and ButtonPickUp; the other collaborators must be given. Throws
    // std::invalid_argument otherwise.
    ChestBoxImpl(ChestBoxReferenceHolder& referenceHolder, Store::ProductsContainer& productsContainer,
                 ChestBoxSettings& chestBoxSettings, Runtime::ScreenUtils::Pending& pending,
                 std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                 std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                 std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                 std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds,
                 std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics);
    ~ChestBoxImpl() override;

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* Background() const override;
    bw::SceneObject* PanelTitle() const override;
    bw::SceneObject* ChestObject() const override;
    bw::Button* ButtonAdsOpen() const override;
    bw::Button* ButtonNoThanks() const override;
    bw::Button* ButtonFreeOpen() const override;
    bw::Button* ButtonPickUp() const override;
    bw::SceneObject* ScreenPresetChestBox() const override;
    bw::SceneObject* ScreenPresetOpenClicked() const override;
    bw::SceneObject* ScreenPresetOpenForFree() const override;

    // The prize chosen when the screen was built.
    const std::shared_ptr<Store::Product>& Prize() const { return _prize; }
    ChestViewImpl& ChestView() const { return *_chestView; }

  private:
    struct ButtonListener {
        bw::Ref<bw::Button> button;
        bw::Subscription subscription = 0;
    };

    void PickUpClicked();
    void FreeOpenClicked();
    void AdsOpenClicked();
    void OpenedForAds();
    void Listen(bw::Button& button, void (ChestBoxImpl::*handler)());

    bw::Ref<ChestBoxReferenceHolder> _referenceHolder;
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> _screenAnalytics;
    std::unique_ptr<ProductChanger> _productChanger;
    std::shared_ptr<Store::Product> _prize;
    std::unique_ptr<ChestViewImpl> _chestView;
    std::shared_ptr<ChestRoom::ChestRoomPrizeSetter> _prizeSetter;
    std::unique_ptr<AdsButtonImpl> _adsButton;
    std::vector<ButtonListener> _listeners;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
