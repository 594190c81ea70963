#pragma once
// The behaviour on the diamond counter object: the counter's timed routines run on it, so
// they end when the counter object is switched off.

#include <string_view>

#include "package/core/UIBaseClass.h"
#include "package/reward_ui/DynamicChangeableNumberProvider.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberProviderMono : public ScreenPreset::UIBaseClass,
                                            public DynamicChangeableNumberProvider {
    BW_COMPONENT(DynamicChangeableNumberProviderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberProviderMono";

    DynamicChangeableNumberProviderMono() = default;
    // A copy starts without listeners: they belong to the original's counter.
    DynamicChangeableNumberProviderMono(const DynamicChangeableNumberProviderMono& other)
        : ScreenPreset::UIBaseClass(other) {}

    bw::SceneNode& ThisTransform() override;
    bw::Text* GetTextComponent() override;
    RewardUI::DynamicChangeableNumberReferenceHolder* DynamicChangeableNumberReferenceHolder() override;
    void ExecuteInSeconds(float seconds, std::function<void()> action) override;
    void LoopExecuteInSeconds(float seconds, int loopCount, std::function<void()> action) override;
    void StopAllCoroutine() override;

    bool CanExecute() const override;
    bw::Subscription SubscribeOnStopped(std::function<void()> handler) override;
    void UnsubscribeOnStopped(bw::Subscription subscription) override;

  protected:
    void OnStopped() override;

  private:
    bw::Event<> _onStopped;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
