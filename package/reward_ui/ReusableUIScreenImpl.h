#pragma once
// The shared panels, forwarded from their reference holder.

#include "package/reward_ui/ReusableUIProvider.h"
#include "package/reward_ui/ReusableUIScreen.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::RewardUI {

class ReusableUIScreenImpl final : public ReusableUIScreen {
  public:
    // `provider` is a behaviour of the scene; once it is gone the panels read as nullptr.
    explicit ReusableUIScreenImpl(ReusableUIProvider& provider);

    bw::SceneObject* PanelDiamondNumber() const override;
    bw::SceneObject* TextLevelNumber() const override;
    bw::SceneObject* PanelKeysGlobal() const override;
    void ShowObjects(const std::vector<bw::SceneObject*>& showingObjects) override;
    void HideObjects(const std::vector<bw::SceneObject*>& showingObjects) override;

  private:
    bw::Ref<ReusableUIProvider> _provider;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
