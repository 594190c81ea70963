/*
 * Finds the panel part's children once, puts a scaled copy of the reward's model under
 * `prizePanel`, and shows one of three child objects according to the mission's state. A start
 * with a mission and product runs these steps in that order; a later refresh repeats just the last
 * one, reading the mission through the stored pointer. The mission must therefore outlive its
 * display here.
 */
#include "package/daily_missions/MissionPanelProgress.h"

#include <string>

#include "package/daily_missions/DailyMissionsConfigurationError.h"
#include "package/store/Product.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::DailyMissions {

bw::SceneObject& MissionPanelProgress::Child(std::string_view name) const {
    bw::SceneNode* child = _thisTransform->Find(name);
    if (!child) {
        throw DailyMissionsConfigurationError("The mission panel part '" + Owner().Name() +
                                              "' has no child '" + std::string(name) + "'");
    }
    return child->Owner();
}

// Everything is looked up and checked before anything but `_thisTransform` is stored. A missing
// part thus throws with no listener added and the flag still false, so a later start searches
// again.
void MissionPanelProgress::FindChildren() {
    _thisTransform = &Node();
    bw::SceneObject& progress = Child(ProgressObjectName);
    bw::SceneObject& claim = Child(ClaimButtonName);
    bw::SceneObject& passed = Child(PassedObjectName);
    bw::Button* button = claim.GetComponent<bw::Button>();
    if (!button) {
        throw DailyMissionsConfigurationError("The mission panel part '" + Owner().Name() +
                                              "' has no button on '" + std::string(ClaimButtonName) + "'");
    }
    IProgressPanel* display = progress.GetComponentInChildren<IProgressPanel>(true);
    if (!display) {
        throw DailyMissionsConfigurationError("The mission panel part '" + Owner().Name() +
                                              "' has no progress display below '" +
                                              std::string(ProgressObjectName) + "'");
    }
    _progress = bw::Ref<bw::SceneObject>(progress);
    _claimButton = bw::Ref<bw::SceneObject>(claim);
    _passed = bw::Ref<bw::SceneObject>(passed);
    _takePrizeButton = bw::Ref<bw::Button>(button);
    _progressPanel = bw::Ref<IProgressPanel>(display);
    bw::Ref<MissionPanelProgress> self(this);
    button->onClick.AddListener([self] {
        if (MissionPanelProgress* part = self.Get()) part->GetPrize();
    });
    // Despite its name, true means the children are found; it keeps later starts from adding a
    // second click listener.
    _isFirstLaunch = true;
}

void MissionPanelProgress::StartProgressPanel(IMission& mission,
                                              const std::shared_ptr<Store::Product>& prizeProduct) {
    if (!_isFirstLaunch) FindChildren();
    _mission = &mission;
    // A restart would otherwise leave the earlier model beside the new one.
    if (bw::SceneObject* previous = _prize.Get()) bw::Destroy(*previous);
    _prize = nullptr;
    if (prizeProduct) CreateMissionPrize(*prizeProduct);
    UpdateProgressPanel();
}

void MissionPanelProgress::CreateMissionPrize(const Store::Product& prizeProduct) {
    // A product without a model is allowed and needs no `prizePanel`; `_prize` then stays empty.
    if (!prizeProduct.Object3D()) return;
    if (!prizePanel) {
        throw DailyMissionsConfigurationError("The mission panel part '" + Owner().Name() +
                                              "' has no prizePanel");
    }
    bw::SceneObject& prize = bw::Instantiate(*prizeProduct.Object3D(), *prizePanel);
    bw::SceneNode& node = prize.Node();
    // The depth is added after scaling and so is not multiplied: an offset of (0, 0.1, 0.5)
    // becomes (0, 22, 95).
    node.SetLocalPosition(prizeProduct.Object3DPosition() * PrizeScale + bw::Vec3{0, 0, PrizeDepth});
    node.SetLocalScale(prizeProduct.Object3DScale() * PrizeScale);
    node.SetRotation(bw::EulerToQuat(prizeProduct.Object3DRotation()));
    // Only the copy's own object: its children keep the layers they were made with.
    prize.SetLayer(bw::Layers::NameToLayer("UI"));
    _prize = bw::Ref<bw::SceneObject>(prize);
}

void MissionPanelProgress::UpdateProgressPanel() {
    // A refresh may come before the first start, when the child references are still empty.
    if (!_mission || !_isFirstLaunch) return;
    // Taken is tested first, so a mission both complete and taken shows as passed, without the
    // claim button.
    if (_mission->IsTaken()) {
        _passed->SetActive(true);
        _progress->SetActive(false);
        _claimButton->SetActive(false);
    } else if (_mission->IsComplete()) {
        _claimButton->SetActive(true);
        _passed->SetActive(false);
        _progress->SetActive(false);
    } else {
        _passed->SetActive(false);
        _claimButton->SetActive(false);
        _progress->SetActive(true);
        _progressPanel->UpdateProgress(_mission->CurrentValue(), _mission->FinishValue());
    }
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
