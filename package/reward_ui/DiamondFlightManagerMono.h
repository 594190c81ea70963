#pragma once
// Puts a flight manager built by the composition root on a scene object, for behaviours that
// look the manager up as a component (GetComponent<DiamondFlightManager>()) or hold it in an
// editor reference. Using it before a manager is set throws bw::MissingReferenceError.

#include <memory>
#include <string_view>

#include "package/reward_ui/DiamondFlightManager.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightManagerMono : public bw::Behaviour, public DiamondFlightManager {
    BW_COMPONENT(DiamondFlightManagerMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.RewardUI.DiamondFlightManagerMono";

    const std::shared_ptr<DiamondFlightManager>& Manager() const { return _manager; }
    void SetDiamondFlightManager(std::shared_ptr<DiamondFlightManager> manager) {
        _manager = std::move(manager);
    }

    std::shared_ptr<DiamondFlight> CreateDiamondFlight(int diamondsCount, bw::SceneNode& parent) override;

  private:
    std::shared_ptr<DiamondFlightManager> _manager;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
