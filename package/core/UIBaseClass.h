#pragma once
// Base of UI elements that can hide themselves with an animation: a "Hide" trigger on the
// element's own animation controller plays the exit, and the element switches off 0.2 s
// later; without one it switches off at once.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace bw {
class AnimationController;
}

namespace Packages::Scripts::Runtime::ScreenPreset {

class UIBaseClass : public bw::Behaviour {
    BW_COMPONENT(UIBaseClass)
  public:
    static constexpr std::string_view TriggerName = "Hide";
    // How long the exit animation plays before the element switches off.
    static constexpr float HideSeconds = 0.2f;

    // False when the element is not active in the hierarchy or there is no controller;
    // otherwise whether the controller has a parameter named `triggerName`.
    bool CheckAnimatorTrigger(std::string_view triggerName, const bw::AnimationController* controller) const;
    virtual void Hide();

    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine DeactivateAfterAnimation(bw::AnimationController* controller);
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
