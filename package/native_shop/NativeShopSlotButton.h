#pragma once
// What the two buttons of an offer slot share: the slot (parent) and its panel
// (grandparent), the completed mark and green frame they show, and the unlock of the slot's
// product in the catalogue with its purchase effects and sound.

#include <memory>

#include "package/native_shop/NativeShopDefaultState.h"
#include "package/native_shop/NativeShopProductPreView.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopSlotButton : public bw::Behaviour {
  public:
    NativeShopSlotButton() = default;
    // A copy keeps the editor-set values and finds its slot itself.
    NativeShopSlotButton(const NativeShopSlotButton& other)
        : bw::Behaviour(other),
          completedMark(other.completedMark),
          greenFrame(other.greenFrame),
          productBoughtSound(other.productBoughtSound) {}

    // Editor-set.
    bw::Ref<bw::SceneObject> completedMark;
    bw::Ref<bw::SceneObject> greenFrame;
    std::shared_ptr<bw::SoundClip> productBoughtSound;

    // Marks the slot's product bought in its group, and the active one of its type.
    void SetBoughtProduct();
    void SetActiveProduct();
    void EnableCompletedMark();
    void BeginPurchaseEffects();
    // Hides every green frame of the panel, then shows or hides this button's own.
    void EnableGreenFrame(bool state);
    // Plays the purchase sound once on the panel's sound player.
    void PlayProductSound();

    NativeShopProductPreView* Preview() const { return _preview.Get(); }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  protected:
    // Takes the slot, the panel and the button from the hierarchy.
    void TakeSlot();
    // Called after the completed mark shows.
    virtual void OnCompleted() {}

    bw::Ref<NativeShopDefaultState> _state;
    bw::Ref<NativeShopProductPreView> _preview;
    bw::Ref<bw::Button> _button;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
