#pragma once
// One pool of diamond objects, made at construction in creation order. The objects live in
// the scene under the top UI object; a run with `destroyAfter` hands them over to their own
// FlyingDiamond, which destroys each on arrival. Diamonds destroyed by anything else (a scene
// reload) are skipped.

#include <memory>
#include <vector>

#include "package/core/AudioPlayer.h"
#include "package/reward_ui/DiamondCreator.h"
#include "package/reward_ui/DiamondFlight.h"
#include "package/reward_ui/DiamondFlightSound.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondsFlightImpl final : public DiamondFlight {
  public:
    DiamondsFlightImpl(int diamondsNumber, bw::SceneNode& parent, DiamondCreator& diamondCreator,
                       std::shared_ptr<DiamondFlightSound> diamondFlightSound,
                       std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer);

    void RunDiamondsFromPoint(bw::Vec3 target, float speed, float gap, bool destroyAfter,
                              float zPos) override;
    void ScatterDiamonds(float speed, float gap, float minRadius, float maxRadius, float zPos) override;

    // Appends `diamondsNumber` new diamonds (none when <= 0), each at `parent`'s world
    // position with scale 1 and no rotation, switched off.
    void CreateDiamonds(int diamondsNumber, bw::SceneNode& parent, DiamondCreator& diamondCreator);
    // (radius cos a, radius sin a, zPos) for a random whole angle a of 0 .. 359 degrees.
    static bw::Vec3 GetRandomPointOnCircle(float radius, float zPos);

    // The diamonds still in the pool, in creation order.
    const std::vector<bw::Ref<bw::SceneObject>>& PoolDiamonds() const { return _poolDiamonds; }

  private:
    void PlaySound(DiamondFlightSound::Sound sound);

    std::shared_ptr<DiamondFlightSound> _diamondFlightSound;
    std::shared_ptr<Runtime::Sound::AudioPlayer> _audioPlayer;
    std::vector<bw::Ref<bw::SceneObject>> _poolDiamonds;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
