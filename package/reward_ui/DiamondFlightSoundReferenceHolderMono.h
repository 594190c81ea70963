/*
 * Keeps two sound clips as component fields, shows them to a field visitor and returns them
 * through the holder interface. DiamondFlightSoundImpl reads both once, in its constructor, so the
 * clips must be in place before it is built.
 */
#pragma once
// The flying diamonds' sounds, set in the editor.

#include <memory>
#include <string_view>

#include "package/reward_ui/DiamondFlightSoundReferenceHolder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightSoundReferenceHolderMono : public bw::Behaviour, public DiamondFlightSoundReferenceHolder {
    BW_COMPONENT(DiamondFlightSoundReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.RewardUI.DiamondFlightSoundReferenceHolderMono";

    // Editor-set.
    std::shared_ptr<bw::SoundClip> crumbled;
    std::shared_ptr<bw::SoundClip> fly;

    std::shared_ptr<bw::SoundClip> Crumbled() const override { return crumbled; }
    std::shared_ptr<bw::SoundClip> Fly() const override { return fly; }

    // Each string is the key the visitor receives for the field beside it.
    void Fields(bw::FieldVisitor& v) override {
        v("crumbled", crumbled);
        v("fly", fly);
    }
};

}  // namespace Packages::Scripts::Runtime::RewardUI
