#pragma once
// The flight factory the paying screens share: one diamond creator, the flights' sounds and
// the UI audio player.

#include <memory>

#include "package/core/AudioPlayer.h"
#include "package/reward_ui/DiamondCreator.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DiamondFlightSound.h"
#include "package/reward_ui/DiamondProvider.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightManagerImpl final : public DiamondFlightManager {
  public:
    // Takes the diamond picture from `diamondProvider` now.
    DiamondFlightManagerImpl(const DiamondProvider& diamondProvider,
                             std::shared_ptr<DiamondFlightSound> diamondFlightSound,
                             std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer);

    std::shared_ptr<DiamondFlight> CreateDiamondFlight(int diamondsCount, bw::SceneNode& parent) override;

  private:
    std::shared_ptr<DiamondFlightSound> _diamondFlightSound;
    std::shared_ptr<Runtime::Sound::AudioPlayer> _audioPlayer;
    std::shared_ptr<DiamondCreator> _diamondCreator;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
