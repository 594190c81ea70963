#pragma once
// The payout of the chest room's chests and of the chest box. A prize whose model carries a
// DiamondPrize pays its Reward: the stored Amount grows at once, then a flight of one diamond
// per ten (at most 30) bursts out of the start point on the next frame and, half a second after
// the payout, flies to the counter, which counts the amount up. Any other prize is marked
// bought and made the active product of its type, and the analytics sink hears its model's
// name.

#include <memory>

#include "package/chest_room/ChestRoomPrizeSetter.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAnalytics.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeSetterImpl final : public ChestRoomPrizeSetter {
  public:
    // Most diamonds one payout flies.
    static constexpr int MaxFlyingDiamonds = 30;
    static constexpr float ScatterSpeed = 0.8f;
    static constexpr float RunSpeed = 0.3f;
    static constexpr float DiamondsGap = 0.3f;
    static constexpr float DiamondsZPos = -600.0f;
    // Seconds from the payout to the run towards the counter.
    static constexpr float RunDelay = 0.5f;
    static constexpr float CounterStartTime = 0.1f;
    static constexpr float CounterProcessingTime = 0.7f;

    // The scheduler and the catalogue must be scene components (normally PendingMono and the
    // scene's ProductsContainer); the others must be given.
    ChestRoomPrizeSetterImpl(std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                             std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                             Runtime::ScreenUtils::Pending& pending,
                             Store::ProductsContainer& productsContainer,
                             std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics);

    void SetPrize(std::shared_ptr<Store::Product> prize) override;
    // Without a prize set it logs an error and pays nothing.
    void ApplyPrize(bw::SceneNode& smallChest, bw::Vec2 radius) override;

    // Diamonds flown for an amount: amount / 10, but 30 above 309; none below 10.
    static int FlyingDiamonds(int amount);

    const std::shared_ptr<Store::Product>& Prize() const { return _prize; }

  private:
    // Creates the flight for `amount` at `startPoint` and schedules its two steps.
    void DiamondFly(bw::SceneNode& startPoint, int amount);
    // The burst out of the start point, on the next frame.
    static void SetDiamondFly(const std::shared_ptr<RewardUI::DiamondFlight>& flight, bw::Vec2 radius);
    // Half a second after the payout: the run to the counter, which then counts the amount up.
    static void DiamondFlightEnd(const std::shared_ptr<RewardUI::DiamondFlight>& flight,
                                 RewardUI::DynamicChangeableNumber& counter, int amount);

    std::shared_ptr<RewardUI::DiamondFlightManager> _diamondFlightManager;
    std::shared_ptr<RewardUI::DynamicChangeableNumber> _dynamicChangeableNumber;
    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    bw::Ref<Store::ProductsContainer> _productsContainer;
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> _screenAnalytics;
    std::shared_ptr<Store::Product> _prize;
    bw::Vec2 _radius{0, 0};
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
