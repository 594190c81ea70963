#pragma once
// One small chest of the chest room: it appears, idles with small moves, opens once and can
// show that it opens for an advert.

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class SmallChestReferenceHolder;

class SmallChestView {
  public:
    virtual ~SmallChestView() = default;

    // Throws bw::MissingReferenceError once the chest's object is gone.
    virtual SmallChestReferenceHolder& ReferenceHolder() const = 0;
    virtual bool IsOpened() const = 0;
    // Switches the chest model on; its appearance animation plays.
    virtual void Show() = 0;
    // Lights the outline, locks the button, starts the opening animation and hides the advert
    // badge; the prize panel shows at the animation's flash.
    virtual void Open() = 0;
    // Shows the advert badge on a closed chest when `isOpenForAds`, hides it otherwise.
    virtual void SetOpenForAds(bool isOpenForAds) = 0;
    // Plays one of the three idle moves at random while the model is switched on.
    virtual void ChangeIdleAnimation() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
