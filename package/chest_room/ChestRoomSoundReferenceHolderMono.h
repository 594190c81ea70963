/*
 * Keeps the clips as public fields and serves them through the ChestRoomSoundReferenceHolder
 * interface, so code that reads clips need not know the component. Fields passes the same members
 * to a visitor by name.
 */
#pragma once
// The behaviour on the chest room's root object that holds the room's clips.

#include <memory>
#include <string_view>

#include "package/chest_room/ChestRoomSoundReferenceHolder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomSoundReferenceHolderMono : public bw::Behaviour, public ChestRoomSoundReferenceHolder {
    BW_COMPONENT(ChestRoomSoundReferenceHolderMono)
  public:
    // RegisterChestRoomTypes registers the class under this text, so scene data that names the
    // type has to use exactly the same spelling.
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomSoundReferenceHolderMono";

    // Editor-set.
    std::shared_ptr<bw::SoundClip> key;
    std::shared_ptr<bw::SoundClip> openChest;
    std::shared_ptr<bw::SoundClip> openSmallChest;
    std::shared_ptr<bw::SoundClip> showPanel;
    std::shared_ptr<bw::SoundClip> flash;
    std::shared_ptr<bw::SoundClip> showChest;
    std::shared_ptr<bw::SoundClip> fallChest;

    // The getters return the pointer by value, so a caller shares ownership of the clip; a field
    // that was not set comes back as null.
    std::shared_ptr<bw::SoundClip> Key() const override { return key; }
    std::shared_ptr<bw::SoundClip> OpenChest() const override { return openChest; }
    std::shared_ptr<bw::SoundClip> OpenSmallChest() const override { return openSmallChest; }
    std::shared_ptr<bw::SoundClip> ShowPanel() const override { return showPanel; }
    std::shared_ptr<bw::SoundClip> Flash() const override { return flash; }
    std::shared_ptr<bw::SoundClip> ShowChest() const override { return showChest; }
    std::shared_ptr<bw::SoundClip> FallChest() const override { return fallChest; }

    // A new clip needs an entry in this method as well as its field and getter.
    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
