#pragma once
// Editor references to the shared panels (usually on the object "ReusableUI").

#include <string_view>

#include "package/reward_ui/ReusableUIProvider.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::RewardUI {

class ReusableUIProviderMono : public bw::Behaviour, public ReusableUIProvider {
    BW_COMPONENT(ReusableUIProviderMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.RewardUI.ReusableUIProviderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> panelDiamondNumber;
    bw::Ref<bw::SceneObject> textLevelNumber;
    bw::Ref<bw::SceneObject> panelKeysGlobal;
    // Kept with the others in scene data; nothing reads it.
    bw::Ref<bw::SceneObject> textDiamondsNumber;

    bw::SceneObject* PanelDiamondNumber() const override { return panelDiamondNumber.Get(); }
    bw::SceneObject* TextLevelNumber() const override { return textLevelNumber.Get(); }
    bw::SceneObject* PanelKeysGlobal() const override { return panelKeysGlobal.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
