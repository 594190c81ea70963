#pragma once
// The final screen over its reference holder. At construction it builds the reward label
// view and the multiply button's caption view, shows the stored chest-box progress on the
// progress panel, and reports GetMoreCrystalsClicked on every click of the multiply button.

#include <memory>

#include "package/core/BaseScreenImpl.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAds.h"
#include "package/core/ScreenAnalytics.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/screens/FinalGetXButtonViewImpl.h"
#include "package/screens/FinalScreen.h"
#include "package/screens/FinalScreenReferenceHolder.h"
#include "package/screens/FinishRewardViewImpl.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinalScreenImpl : public BaseScreenImpl, public FinalScreen {
  public:
    // The holder and the scheduler must be scene components (normally
    // FinalScreenReferenceHolderMono and PendingMono). Without `screenAds` the presets play
    // their advert variants. Throws std::invalid_argument when the scene lacks what the
    // screen needs: DiamondResult with its "TextDiamondsNumber" child and a text, a
    // ButtonGetX with a button and a caption text, a PanelChestBoxProgress with its holder.
    FinalScreenImpl(FinalScreenReferenceHolder& referenceHolder, Runtime::ScreenUtils::Pending& pending,
                    std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                    std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                    std::shared_ptr<ScreenUtils::ScreenAds> screenAds,
                    std::shared_ptr<ScreenUtils::ScreenAnalytics> screenAnalytics);
    // Takes its click listener off the multiply button, so a screen built again over the same
    // scene reports each click once.
    ~FinalScreenImpl() override;

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* DiamondResult() const override;
    bw::SceneObject* LevelCompleted() const override;
    bw::Button* ButtonNoThanks() const override;
    bw::Button* ButtonGetX() const override;
    bw::Button* ButtonNextLevel() const override;
    bw::Button* ButtonRestart() const override;
    bw::SceneObject* PanelChestBoxProgress() const override;
    bw::SceneObject* ScreenPresetFinalMain() const override;
    bw::SceneObject* ScreenPresetFinalRewardedShown() const override;
    bw::SceneObject* ScreenPresetFinalNextClicked() const override;

    void SetReward(int reward) override;
    void SetMultiplier(int multiplier) override;
    void AddMultiplierReward() override;
    void ApplyReward() override;

    const FinishRewardViewImpl& FinishViewReward() const { return *_finishViewReward; }

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<FinalScreenReferenceHolder> _referenceHolder;
    std::unique_ptr<FinishRewardViewImpl> _finishViewReward;
    std::unique_ptr<FinalGetXButtonViewImpl> _finalGetXButton;
    bw::Ref<bw::Button> _clickedButton;
    bw::Subscription _clickListener = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
