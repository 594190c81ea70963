/*
 * Ties each sound value to a name and to the clip the holder returns during construction, then
 * answers lookups from that table without asking the holder again.
 */
#include "package/reward_ui/DiamondFlightSoundImpl.h"

namespace Packages::Scripts::Runtime::RewardUI {

DiamondFlightSoundImpl::DiamondFlightSoundImpl(const DiamondFlightSoundReferenceHolder& soundReferenceHolder)
    : _clips{{Sound::Crumbled, "Crumbled", soundReferenceHolder.Crumbled()},
             {Sound::Fly, "Fly", soundReferenceHolder.Fly()}} {}

std::shared_ptr<bw::SoundClip> DiamondFlightSoundImpl::GetAudioClip(Sound sound) const {
    return _clips.GetAudioClip(sound);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
