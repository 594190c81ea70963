/*
 * Builds flights that share one diamond creator, one sound source and one audio player, all fixed
 * when the manager is constructed. Each call to CreateDiamondFlight gives a new, separate pool.
 */
#include "package/reward_ui/DiamondFlightManagerImpl.h"

#include "package/reward_ui/DiamondCreatorImpl.h"
#include "package/reward_ui/DiamondsFlightImpl.h"

namespace Packages::Scripts::Runtime::RewardUI {

DiamondFlightManagerImpl::DiamondFlightManagerImpl(const DiamondProvider& diamondProvider,
                                                   std::shared_ptr<DiamondFlightSound> diamondFlightSound,
                                                   std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer)
    : _diamondFlightSound(std::move(diamondFlightSound)),
      _audioPlayer(std::move(audioPlayer)),
      _diamondCreator(std::make_shared<DiamondCreatorImpl>(diamondProvider.DiamondSprite())) {}

std::shared_ptr<DiamondFlight> DiamondFlightManagerImpl::CreateDiamondFlight(int diamondsCount,
                                                                             bw::SceneNode& parent) {
    // The flight uses the creator only while it is being constructed, but shares ownership of the
    // sounds and player, so it can outlive this manager.
    return std::make_shared<DiamondsFlightImpl>(diamondsCount, parent, *_diamondCreator, _diamondFlightSound,
                                                _audioPlayer);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
