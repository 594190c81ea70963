/*
 * Owns a share of each chest clip and returns it through the sound holder interface.
 * ChestBoxSoundImpl reads the getters while it is being constructed, so the fields have to be set
 * before that.
 */
#pragma once
// The behaviour on the chest box's root object that holds the chest's clips.

#include <memory>
#include <string_view>

#include "package/chest_box/ChestBoxSoundReferenceHolder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSoundReferenceHolderMono : public bw::Behaviour, public ChestBoxSoundReferenceHolder {
    BW_COMPONENT(ChestBoxSoundReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxSoundReferenceHolderMono";

    // Editor-set.
    std::shared_ptr<bw::SoundClip> key;
    std::shared_ptr<bw::SoundClip> openChest;
    std::shared_ptr<bw::SoundClip> fallChest;
    std::shared_ptr<bw::SoundClip> flash;

    // Each getter returns its own shared pointer, empty if the field is unset. A caller that keeps
    // it keeps the clip alive, even after this component has gone.
    std::shared_ptr<bw::SoundClip> Key() const override { return key; }
    std::shared_ptr<bw::SoundClip> OpenChest() const override { return openChest; }
    std::shared_ptr<bw::SoundClip> FallChest() const override { return fallChest; }
    std::shared_ptr<bw::SoundClip> Flash() const override { return flash; }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
