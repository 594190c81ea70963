#pragma once
// The diamond counter's clips, taken from its sound reference holder at construction.

#include "package/core/AudioClipMap.h"
#include "package/reward_ui/DynamicChangeableNumberSound.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolder.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberSoundImpl final : public DynamicChangeableNumberSound {
  public:
    explicit DynamicChangeableNumberSoundImpl(
        const DynamicChangeableNumberSoundReferenceHolder& soundReferenceHolder);

    std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const override;

  private:
    Runtime::Sound::AudioClipMap<Sound> _clips;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
