#pragma once
// The screen of a completed level: the diamond reward as "+amount", a button that multiplies
// it (normally after a rewarded advert), the payout with flying diamonds into the counter,
// and the chest-box progress. It decides and stores nothing: the composition root sets the
// reward and the multiplier, wires the buttons and stores the new balance.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinalScreen : public BaseScreen {
  public:
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* DiamondResult() const = 0;
    virtual bw::SceneObject* LevelCompleted() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonNoThanks() const = 0;
    virtual bw::Button* ButtonGetX() const = 0;
    virtual bw::Button* ButtonNextLevel() const = 0;
    virtual bw::Button* ButtonRestart() const = 0;
    virtual bw::SceneObject* PanelChestBoxProgress() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalMain() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalRewardedShown() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalNextClicked() const = 0;

    // The reward shown, as "+" and the amount.
    virtual void SetReward(int reward) = 0;
    // The multiplier, shown on the multiply button after its caption as " x" and the number.
    virtual void SetMultiplier(int multiplier) = 0;
    // Multiplies the reward: diamonds burst out of the label and fall back while it counts up.
    virtual void AddMultiplierReward() = 0;
    // Pays the reward out: diamonds fly into the counter, which counts it onto the total.
    virtual void ApplyReward() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
