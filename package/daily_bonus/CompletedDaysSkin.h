#pragma once
// One day tile of the bonus row: its collected overlay, its background picture (plain or
// today's) and the crystal payout, a burst of flying diamonds from the tile into the scene's
// diamond counter.

#include <memory>
#include <string_view>

#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class CompletedDaysSkin : public bw::Behaviour {
    BW_COMPONENT(CompletedDaysSkin)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.CompletedDaysSkin";
    // The tag of the object that carries the scene's diamond counter.
    static constexpr std::string_view GlobalDiamondsTag = "GlobalDiamonds";
    // Diamonds in every payout's flight, whatever the amount.
    static constexpr int FlightDiamonds = 30;

    // Editor-set.
    bw::Ref<bw::SceneObject> completedPanel;
    std::shared_ptr<bw::Sprite> defaultDayBackground;
    std::shared_ptr<bw::Sprite> currentDayBackground;
    // A flight factory on a scene object (the composition root's DiamondFlightManagerMono).
    bw::Ref<RewardUI::DiamondFlightManager> diamondFlightManager;
    // Read by no step: the flight starts at the tile.
    bw::Ref<bw::SceneObject> startDiamondPos;

    // Takes the counter carried by the object tagged "GlobalDiamonds".
    void OnStart() override;

    // Shows the overlay of a collected day.
    void EnableCompletedPanel();
    void SetDefaultDaysBackground();
    void SetCurrentDayBackground();
    // Animates `diamondsCount` into the counter: the flight bursts out, runs to the counter
    // 0.5 s later and the counter counts up meanwhile. The stored balance is not touched.
    void PayDailyDiamonds(int diamondsCount);

    // The counter taken at start; nullptr before.
    RewardUI::DynamicChangeableNumber* GlobalDiamonds() const { return _globalDiamonds.Get(); }

    void Fields(bw::FieldVisitor& v) override;

  private:
    bw::Image& BackgroundImage() const;
    bw::Routine Payout(int diamondsCount);

    bw::Ref<RewardUI::DynamicChangeableNumber> _globalDiamonds;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
