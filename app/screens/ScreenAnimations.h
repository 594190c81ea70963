#pragma once
// The screens' small animations, as controller assets made in code: the diamond counter's
// pulse while it counts ("Tick"), the store cell's highlight and the model's select bounce,
// the chests' appearance, idle moves and opening with the clip events the package listens to,
// and the show, hide, open and close clips of the pop-ups.

#include <memory>

namespace bw {
class AnimatorAsset;
}

namespace app::screens {

class ScreenAnimations {
  public:
    ScreenAnimations() = delete;

    // Bool "Tick": the number pulses while it is true.
    static std::shared_ptr<bw::AnimatorAsset> CounterTick();
    // Trigger "Highlight": a quick grow and settle of a store cell.
    static std::shared_ptr<bw::AnimatorAsset> CellHighlight();
    // Trigger "Select": the product model bounces.
    static std::shared_ptr<bw::AnimatorAsset> ModelSelect();
    // A small chest of the chest room: it drops in when shown (events "PlayShowSmallChest",
    // "PlayChestFall"), wiggles on the triggers "Move1" .. "Move3" and opens on "Open"
    // ("PlayKey", "PlayChestOpen", "PlayFlash").
    static std::shared_ptr<bw::AnimatorAsset> SmallChest();
    // The chest box's chest: it opens on "Open" ("PlayKey", "PlayChestFall", "PlayChestOpen",
    // "PlayFlash" at its key frames).
    static std::shared_ptr<bw::AnimatorAsset> ChestBoxChest();
    // A pop-up panel that grows in on `showTrigger` and shrinks away on `hideTrigger`; with
    // `hideOperation` the end of the shrink calls that operation on the panel's behaviours.
    static std::shared_ptr<bw::AnimatorAsset> PopPanel(const char* name, const char* showTrigger,
                                                       const char* hideTrigger,
                                                       const char* hideOperation = nullptr);
    // A panel that only shrinks away on `closeTrigger` (calling `closedOperation` at the end).
    static std::shared_ptr<bw::AnimatorAsset> ClosingPanel(const char* name, const char* closeTrigger,
                                                           const char* closedOperation = nullptr);
    // A panel that grows in on `openTrigger`.
    static std::shared_ptr<bw::AnimatorAsset> OpeningPanel(const char* name, const char* openTrigger);
    // A reward case: "OpenCaseTrigger" opens it (calling "CaseOpenFinalEvent" at the end),
    // "UpdateCasePositionTrigger" gives it a little hop.
    static std::shared_ptr<bw::AnimatorAsset> RewardCase();
    // A gentle endless grow and shrink by `amount` every `period` seconds, to draw the eye.
    static std::shared_ptr<bw::AnimatorAsset> Pulse(float amount = 0.06f, float period = 1.2f);
    // An endless turn about the z axis, `degreesPerSecond` (light rays behind a prize).
    static std::shared_ptr<bw::AnimatorAsset> Spin(float degreesPerSecond = 40.0f);
    // Trigger "StartPortalEffect": a burst of light that fades.
    static std::shared_ptr<bw::AnimatorAsset> PortalEffect();
};

}  // namespace app::screens
