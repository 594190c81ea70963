#pragma once
// The progress part of a mission panel, on a child of the panel. Its children "Progress"
// (with a progress display below it), "ClaimButton" and "Passed" show, in turn, how far the
// mission has come, that its reward can be claimed, and that it was claimed. The prize
// model is a copy of the product's model under `prizePanel`, scaled up for the UI.

#include <memory>
#include <string_view>

#include "package/daily_missions/IMissionPanelProgress.h"
#include "package/daily_missions/IProgressPanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionPanelProgress : public bw::Behaviour, public IMissionPanelProgress {
    BW_COMPONENT(MissionPanelProgress)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.DailyMissions.MissionPanelProgress";
    static constexpr std::string_view ProgressObjectName = "Progress";
    static constexpr std::string_view ClaimButtonName = "ClaimButton";
    static constexpr std::string_view PassedObjectName = "Passed";
    // The product's model offsets are authored for the world; the UI shows it this much larger.
    static constexpr float PrizeScale = 220.0f;
    static constexpr float PrizeDepth = -15.0f;

    // Parent of the prize model.
    bw::Ref<bw::SceneObject> prizePanel;

    MissionPanelProgress() = default;
    // A copy looks its children up afresh.
    MissionPanelProgress(const MissionPanelProgress& other)
        : bw::Behaviour(other), prizePanel(other.prizePanel) {}

    bw::Button* TakePrizeButton() override { return _takePrizeButton.Get(); }
    // The first time, finds the children (DailyMissionsConfigurationError when one is
    // missing); then shows `prizeProduct`'s model and the mission's state.
    void StartProgressPanel(IMission& mission, const std::shared_ptr<Store::Product>& prizeProduct) override;
    void UpdateProgressPanel() override;

    // The prize model shown now; nullptr when the product has none.
    bw::SceneObject* Prize() const { return _prize.Get(); }

    void Fields(bw::FieldVisitor& v) override { v("prizePanel", prizePanel); }

  private:
    void FindChildren();
    bw::SceneObject& Child(std::string_view name) const;
    void CreateMissionPrize(const Store::Product& prizeProduct);
    // The claim button's own handler; the panel adds what a claim does.
    void GetPrize() {}

    bw::SceneNode* _thisTransform = nullptr;
    bw::Ref<bw::SceneObject> _progress;
    bw::Ref<IProgressPanel> _progressPanel;
    bw::Ref<bw::SceneObject> _claimButton;
    bw::Ref<bw::SceneObject> _passed;
    bw::Ref<bw::Button> _takePrizeButton;
    bw::Ref<bw::SceneObject> _prize;
    IMission* _mission = nullptr;
    bool _isFirstLaunch = false;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
