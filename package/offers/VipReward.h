#pragma once
// The no-ads popup's reward: once the offer is granted (GetReward, wired to the granting scene
// event) it stores `reward` more diamonds, shows them as a burst of flying diamonds into the
// scene's diamond counter and closes the popup 2 s later.

#include <memory>
#include <string_view>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Offers {

class VipReward : public bw::Behaviour {
    BW_COMPONENT(VipReward)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Offers.VipReward";
    // The tag of the object that carries the scene's diamond counter.
    static constexpr std::string_view GlobalDiamondsTag = "GlobalDiamonds";
    static constexpr int MaxParticlesOnScreen = 80;

    VipReward() = default;
    // A copy takes its collaborators anew when it starts.
    VipReward(const VipReward& other) : bw::Behaviour(other), reward(other.reward) {}

    // Editor-set: diamonds paid.
    int reward = 0;

    // Takes the flight manager on this object and the counter on the object tagged
    // "GlobalDiamonds".
    void OnStart() override;
    // Runs the reward sequence; each call pays once.
    void GetReward();

    void Fields(bw::FieldVisitor& v) override { v("reward", reward); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    void TakeCollaborators();
    bw::Routine RewardSequence();

    bw::Ref<RewardUI::DiamondFlightManager> _diamondFlight;
    bw::Ref<RewardUI::DynamicChangeableNumber> _diamondMainText;
    std::unique_ptr<GameState::ScreenPropertiesImpl> _properties;
};

}  // namespace Packages::Scripts::Runtime::Offers
