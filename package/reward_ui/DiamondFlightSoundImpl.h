#pragma once
// The flying diamonds' clips, taken from their sound reference holder at construction.

#include "package/core/AudioClipMap.h"
#include "package/reward_ui/DiamondFlightSound.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolder.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightSoundImpl final : public DiamondFlightSound {
  public:
    explicit DiamondFlightSoundImpl(const DiamondFlightSoundReferenceHolder& soundReferenceHolder);

    std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const override;

  private:
    Runtime::Sound::AudioClipMap<Sound> _clips;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
