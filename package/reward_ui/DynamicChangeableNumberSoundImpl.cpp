/*
 * Looks up the counter's clips in a table that is filled once, in the constructor.
 */
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"

namespace Packages::Scripts::Runtime::RewardUI {

// The holder is read here and not kept, so it may go away afterwards.
DynamicChangeableNumberSoundImpl::DynamicChangeableNumberSoundImpl(
    const DynamicChangeableNumberSoundReferenceHolder& soundReferenceHolder)
    : _clips{{Sound::OneCrystalCounting, "OneCrystalCounting", soundReferenceHolder.OneCrystalCounting()}} {}

std::shared_ptr<bw::SoundClip> DynamicChangeableNumberSoundImpl::GetAudioClip(Sound sound) const {
    return _clips.GetAudioClip(sound);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
