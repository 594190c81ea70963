/*
 * Switches the daily bonus screen on, lets it decide whether a bonus is due, and stays open until
 * its window and chest are both gone. OnOpen leads to Check, which either ends the visit or starts
 * Watch, a repeating look at what is still shown. The buttons work beside that loop: Collect
 * credits the day's crystals, OpenChest pays the chest's prize and LeaveChest hides the chest.
 * None of them ends the visit; Watch sees the result and calls End. _collected and _chestPaid are
 * never reset, so each payment happens at most once in the life of this object.
 */
#include "app/flow/steps/DailyBonusStep.h"

#include "app/flow/GameContext.h"
#include "package/chest_box/ProductsSetterImpl.h"
#include "package/core/DiamondBalance.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/store/GlobalDiamonds.h"
#include "package/store/IDiamondWallet.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Scene.h"

namespace app {

namespace Pkg = Packages::Scripts::Runtime;

namespace {
// Seconds between two looks in Watch, and so roughly the longest delay between the last window
// closing and the visit ending.
constexpr float WatchSeconds = 0.25f;
}

DailyBonusStep::DailyBonusStep(FlowServices& services) : FlowStep("daily bonus"), _services(services) {
    ScreenSet::DailyBonus& bonus = services.screens.dailyBonus;
    if (bw::Button* collect = bonus.buttonCollect.Get()) {
        // The collect button pays once: the first tap takes it out of play.
        collect->onClick.AddListener([this, button = bw::Ref<bw::Button>(*collect)] {
            // The controller is looked up at the tap, not when the listener is added, and the
            // button is held through a Ref that is tested before use.
            if (auto* controller = _services.screens.dailyBonus.controller.Get(); controller && button)
                controller->RemoveInteractable(*button);
            Collect();
        });
    }
    OnClick(bonus.chestOpenForFree.Get(), [this] { OpenChest(); });
    OnClick(bonus.chestGetPrize.Get(), [this] {
        // Spares the player an advert once the chest is paid. OpenChest tests the flag again,
        // because the chest may have been opened while the reward was still pending.
        if (_chestPaid) return;
        _services.Ads("daily-bonus-chest")->ActionAfterReward([this] { OpenChest(); });
    });
    OnClick(bonus.chestNext.Get(), [this] { LeaveChest(); });
    OnClick(bonus.chestNoThanks.Get(), [this] { LeaveChest(); });
    // The fifth day's chest is a gift for coming back: it opens without an advert.
    if (auto* chest = bonus.chestBox.Get()) chest->SetOpenForFree(true);
}

bool DailyBonusStep::Due() const {
    return static_cast<bool>(_services.screens.dailyBonus.root);
}

void DailyBonusStep::OnOpen() {
    bw::SceneObject* root = _services.screens.dailyBonus.root.Get();
    if (!root) {
        End();
        return;
    }
    root->SetActive(true);
    // The screen decides on its first frame whether today's bonus is due.
    _services.After(0.1f, [this] { Check(); });
}

void DailyBonusStep::Check() {
    bw::SceneObject* window = _services.screens.dailyBonus.window.Get();
    if (!window || !window->ActiveInHierarchy()) {
        End();
        return;
    }
    auto* controller = _services.screens.dailyBonus.controller.Get();
    // The controller counts days from 0 and the note from 1, so index 2 is noted as day 3. Without
    // a controller the note says day 0.
    const int day = controller ? controller->NumberCurrentDay() + 1 : 0;
    _services.Note("daily bonus day " + std::to_string(day));
    Watch();
}

// Each call books the next one while the window or the chest is active. Both are tested because
// the chest can still be open after the window has closed. The IsOpen test breaks the chain once
// the visit is over.
void DailyBonusStep::Watch() {
    if (!IsOpen()) return;
    const ScreenSet::DailyBonus& bonus = _services.screens.dailyBonus;
    const bool windowShown = bonus.window && bonus.window->ActiveInHierarchy();
    const bool chestShown = bonus.chestRoot && bonus.chestRoot->ActiveInHierarchy();
    if (!windowShown && !chestShown) {
        End();
        return;
    }
    _services.After(WatchSeconds, [this] { Watch(); });
}

// The flag is set only after the controller is found, so a tap without one leaves the bonus
// collectable. On the chest day nothing is credited here; the prize comes through OpenChest.
void DailyBonusStep::Collect() {
    if (_collected) return;
    auto* controller = _services.screens.dailyBonus.controller.Get();
    if (!controller) return;
    _collected = true;
    const int day = controller->NumberCurrentDay();
    if (day == Pkg::DailyBonus::DailyBonusController::ChestDayIndex) {
        _services.Note("daily bonus chest");
        return;
    }
    // The day's tile counts the crystals onto the counter; the balance is stored here.
    const std::vector<int>& crystals = controller->CrystalsAmount();
    // The negative test comes first, so the cast never turns -1 into a huge index. With four
    // amounts, day 3 credits the last one and day 4 credits nothing.
    if (day < 0 || static_cast<std::size_t>(day) >= crystals.size()) return;
    const int amount = crystals[static_cast<std::size_t>(day)];
    Pkg::GameState::DiamondBalance::Credit(amount);
    _services.Note("daily bonus collected: " + std::to_string(amount));
}

// The free button and the rewarded advert both end here. _chestPaid is set before anything is
// paid, so whichever comes second returns at the top.
void DailyBonusStep::OpenChest() {
    auto* chest = _services.screens.dailyBonus.chestBox.Get();
    if (_chestPaid || !chest) return;
    _chestPaid = true;
    bw::Scene& scene = *chest->GetScene();
    if (const auto& prize = chest->Prize()) {
        // The chest's own container is preferred; the scene is searched only when it has none.
        // Diamonds are paid only when no product was drawn.
        if (auto* container = chest->Container() ? chest->Container()
                                                 : scene.FindObjectOf<Pkg::Store::ProductsContainer>()) {
            Pkg::Screens::ChestBox::ProductsSetterImpl().SetProduct(*prize, *container);
        }
        _services.Note("daily bonus chest prize: " + prize->Name());
    } else if (Pkg::Store::IDiamondWallet* wallet = Pkg::Store::GlobalDiamonds::Wallet(scene)) {
        wallet->Add(chest->PrizeDiamondsCount());
        _services.Note("daily bonus chest prize: " + std::to_string(chest->PrizeDiamondsCount()) +
                       " diamonds");
    }
    // Paying leaves the chest on screen: Next appears as the way out, and both opening buttons
    // stop reacting.
    if (bw::Button* next = _services.screens.dailyBonus.chestNext.Get()) next->Owner().SetActive(true);
    if (bw::Button* open = _services.screens.dailyBonus.chestOpenForFree.Get()) open->interactable = false;
    if (bw::Button* open = _services.screens.dailyBonus.chestGetPrize.Get()) open->interactable = false;
}

// Hides the chest only. The next look in Watch, at most about 0.25 seconds later, ends the visit
// if the window is gone too.
void DailyBonusStep::LeaveChest() {
    if (bw::SceneObject* chest = _services.screens.dailyBonus.chestRoot.Get()) chest->SetActive(false);
}

void DailyBonusStep::End() {
    if (bw::SceneObject* root = _services.screens.dailyBonus.root.Get()) root->SetActive(false);
    Finish();
}

}  // namespace app
