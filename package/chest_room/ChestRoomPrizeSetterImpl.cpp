/*
 * Pays a chest's prize in one of two ways, chosen by whether the product's model carries a
 * DiamondPrize. Diamonds are credited at once while a timed flight and the counter act the gain
 * out; another product is marked bought, made active and reported to analytics. SetPrize must come
 * before ApplyPrize, and the setter may be dropped right after, because the scheduled steps hold
 * their own data.
 */
#include "package/chest_room/ChestRoomPrizeSetterImpl.h"

#include <stdexcept>
#include <string>

#include "package/core/DiamondBalance.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondPrize.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

ChestRoomPrizeSetterImpl::ChestRoomPrizeSetterImpl(
    std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
    std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
    Runtime::ScreenUtils::Pending& pending, Store::ProductsContainer& productsContainer,
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics)
    : _diamondFlightManager(std::move(diamondFlightManager)),
      _dynamicChangeableNumber(std::move(dynamicChangeableNumber)),
      _pending(pending),
      _productsContainer(productsContainer),
      _screenAnalytics(std::move(screenAnalytics)) {
    if (!_diamondFlightManager)
        throw std::invalid_argument("The prize setter needs a diamond flight manager");
    if (!_dynamicChangeableNumber) throw std::invalid_argument("The prize setter needs the diamond counter");
    if (!_screenAnalytics) throw std::invalid_argument("The prize setter needs an analytics sink");
    // These references test as empty when the object passed in is not a scene component, so the
    // mistake surfaces here and not at the payout.
    if (!_pending)
        throw std::invalid_argument("The prize setter's scheduler must be a component of a scene object");
    if (!_productsContainer)
        throw std::invalid_argument("The prize setter's catalogue must be a component of a scene object");
}

void ChestRoomPrizeSetterImpl::SetPrize(std::shared_ptr<Store::Product> prize) {
    _prize = std::move(prize);
}

int ChestRoomPrizeSetterImpl::FlyingDiamonds(int amount) {
    // One picture stands for ten diamonds, rounded down: 45 gives 4, 309 gives 30, and from 310 on
    // the fixed maximum applies. Below 10 none fly, though the full amount is still credited.
    return amount > 309 ? MaxFlyingDiamonds : amount / 10;
}

void ChestRoomPrizeSetterImpl::ApplyPrize(bw::SceneNode& smallChest, bw::Vec2 radius) {
    // Stored first because DiamondFly reads the radius from the member, not from an argument.
    _radius = radius;
    if (!_prize) {
        bw::Log::Error("A chest prize was paid out before it was set; nothing is paid");
        return;
    }
    const std::shared_ptr<bw::Template>& model = _prize->Object3D();
    // A product without a model also ends up in the purchase branch below, where analytics gets an
    // empty name.
    auto* diamondPrize = model ? model->Root().GetComponentInChildren<RewardUI::DiamondPrize>(true) : nullptr;
    if (diamondPrize) {
        const int amount = diamondPrize->Reward();
        DiamondFly(smallChest, amount);
        // The balance is written at once; the flight and the counter only show it.
        GameState::DiamondBalance::Credit(amount);
        return;
    }
    // Ownership is recorded under the group id but the active choice under the type id, so the two
    // ids must not be swapped.
    _productsContainer->SetBoughtProduct(_prize->GroupId(), _prize->Id(), true);
    _productsContainer->SetActiveProduct(_prize->TypeId(), _prize->Id());
    _screenAnalytics->NewItemApplied(model ? model->Root().Name() : std::string());
}

void ChestRoomPrizeSetterImpl::DiamondFly(bw::SceneNode& startPoint, int amount) {
    std::shared_ptr<RewardUI::DiamondFlight> flight =
        _diamondFlightManager->CreateDiamondFlight(FlyingDiamonds(amount), startPoint);
    // The setter may be gone by the time these run; they hold what they need.
    const bw::Vec2 radius = _radius;
    _pending->ExecuteInSeconds(0.0f, [flight, radius] { SetDiamondFly(flight, radius); });
    std::shared_ptr<RewardUI::DynamicChangeableNumber> counter = _dynamicChangeableNumber;
    // Both callbacks share the one flight and keep it alive. RunDelay has to leave time for the
    // scatter, as this step sends the same diamonds on to the counter.
    _pending->ExecuteInSeconds(RunDelay,
                               [flight, counter, amount] { DiamondFlightEnd(flight, *counter, amount); });
}

void ChestRoomPrizeSetterImpl::SetDiamondFly(const std::shared_ptr<RewardUI::DiamondFlight>& flight,
                                             bw::Vec2 radius) {
    flight->ScatterDiamonds(ScatterSpeed, DiamondsGap, radius.x, radius.y, DiamondsZPos);
}

void ChestRoomPrizeSetterImpl::DiamondFlightEnd(const std::shared_ptr<RewardUI::DiamondFlight>& flight,
                                                RewardUI::DynamicChangeableNumber& counter, int amount) {
    // The target is read when the run starts, so a counter that moved during the delay is still
    // hit.
    flight->RunDiamondsFromPoint(counter.LocalParentPosition(), RunSpeed, DiamondsGap, true, DiamondsZPos);
    // Receives the whole amount, not the number of pictures: for 45 diamonds 4 fly and the counter
    // is given 45, matching the credit.
    counter.SetDeltaNumber(CounterStartTime, CounterProcessingTime, amount, false);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
