#pragma once
// The chest-box progress panel's elements and timings, as set in the scene editor.

namespace bw {
class Image;
class Text;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxProgressPanelReferenceHolder {
  public:
    virtual ~ChestBoxProgressPanelReferenceHolder() = default;

    // Extra seconds before the final value is shown.
    virtual float SetFinalValueTime() const = 0;
    // Seconds the composition root waits before offering the chest box; not read by the panel.
    virtual float TimeBeforeChestBox() const = 0;
    // Both the fill added per step (a fraction of the bar) and the step period in seconds.
    virtual float FillingSpeed() const = 0;
    // For the composition root; not read by the panel.
    virtual float FullVolume() const = 0;
    // Shows the percent followed by "%"; nullptr when missing.
    virtual bw::Text* TextProgress() const = 0;
    // The bar, an image with a fill amount 0 .. 1; nullptr when missing.
    virtual bw::Image* FillSprite() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
