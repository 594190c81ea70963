/*
 * Holds the single clip the counter needs and offers it through the holder interface, from which
 * DynamicChangeableNumberSoundImpl takes it when it is constructed.
 */
#pragma once
// The diamond counter's tick sound, set in the editor.

#include <memory>
#include <string_view>

#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberSoundReferenceHolderMono : public bw::Behaviour,
                                                        public DynamicChangeableNumberSoundReferenceHolder {
    BW_COMPONENT(DynamicChangeableNumberSoundReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberSoundReferenceHolderMono";

    // Editor-set.
    std::shared_ptr<bw::SoundClip> oneCrystalCounting;

    // The caller gets a share in the clip's ownership, so the clip outlives this behaviour if need
    // be. With no clip set the pointer is empty.
    std::shared_ptr<bw::SoundClip> OneCrystalCounting() const override { return oneCrystalCounting; }

    void Fields(bw::FieldVisitor& v) override { v("oneCrystalCounting", oneCrystalCounting); }
};

}  // namespace Packages::Scripts::Runtime::RewardUI
