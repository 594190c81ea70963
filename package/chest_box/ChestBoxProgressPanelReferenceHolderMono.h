/*
 * Stores the progress panel's timings and element references as public fields and serves them
 * through the read-only holder interface. Fields exposes the same members to a visitor, and the
 * panel sees whatever value a field has at the moment it asks.
 */
#pragma once
// The behaviour on the chest-box progress panel whose editor-set fields hold its elements and
// timings.

#include <string_view>

#include "package/chest_box/ChestBoxProgressPanelReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxProgressPanelReferenceHolderMono : public bw::Behaviour,
                                                 public ChestBoxProgressPanelReferenceHolder {
    BW_COMPONENT(ChestBoxProgressPanelReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxProgressPanelReferenceHolderMono";

    // Editor-set.
    float setFinalValueTime = 0;
    float timeBeforeChestBox = 0;
    // The one timing that does not start at 0, since the panel skips its steps for a speed of 0.
    // At 0.01 an empty bar needs 100 steps, about one second.
    float fillingSpeed = 0.01f;
    float fullVolume = 0;
    bw::Ref<bw::Text> textProgress;
    bw::Ref<bw::Image> fillSprite;

    float SetFinalValueTime() const override { return setFinalValueTime; }
    float TimeBeforeChestBox() const override { return timeBeforeChestBox; }
    float FillingSpeed() const override { return fillingSpeed; }
    float FullVolume() const override { return fullVolume; }
    bw::Text* TextProgress() const override { return textProgress.Get(); }
    bw::Image* FillSprite() const override { return fillSprite.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
