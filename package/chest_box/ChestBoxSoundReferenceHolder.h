#pragma once
// The chest box's clips, as set in the scene editor.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSoundReferenceHolder {
  public:
    virtual ~ChestBoxSoundReferenceHolder() = default;

    // Empty where the editor left a clip unset.
    virtual std::shared_ptr<bw::SoundClip> Key() const = 0;
    virtual std::shared_ptr<bw::SoundClip> OpenChest() const = 0;
    virtual std::shared_ptr<bw::SoundClip> FallChest() const = 0;
    virtual std::shared_ptr<bw::SoundClip> Flash() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
