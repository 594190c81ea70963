/*
 * Ties one panel to a mission of the current day, settles which product it offers and hands that
 * product over on a claim. Starting looks up the parts, runs Refresh and then adds the click
 * listener; enabling the panel later repeats Refresh alone. Refresh resolves the mission's product
 * id in the catalogue, swaps the product if needed, writes the choice back and saves. A claim acts
 * on the CurrentMission and Reward left by the latest Refresh, and that mission pointer leads into
 * the container's own day, so a change of day calls for a new Refresh.
 */
#include "package/daily_missions/MissionPanel.h"

#include <string>

#include "package/daily_missions/DailyMissionsConfigurationError.h"
#include "package/daily_missions/MissionsForDay.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

// Strips spaces and the characters from tab to carriage return, so " hats\r" gives "hats" and
// blank text gives an empty view. The result points into the caller's string, which must outlive
// it.
std::string_view TrimmedPanelText(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// The order matters: Refresh returns at once without a presenter and needs the looked-up parts,
// and the claim button is nullptr until Refresh has started the progress part. Call this once per
// panel, since each call adds another click listener.
void MissionPanel::StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) {
    _presenter = &presenter;
    _panelNumber = panelNumber;
    InitializationVariables();
    Refresh();
    AddedListeners(presenter);
}

// Looks at direct children only, so a progress part nested deeper is not found. The template body
// lives in this file, so other files cannot instantiate it for a type of their own.
template <class T>
T& MissionPanel::GetMissionPanelProgress() {
    for (std::size_t i = 0; i < Node().ChildCount(); ++i) {
        if (T* found = Node().Child(i).Owner().GetComponent<T>()) return *found;
    }
    throw DailyMissionsConfigurationError(std::string(MissingProgressMessage));
}

void MissionPanel::InitializationVariables() {
    Store::ProductsContainer* catalogue =
        GetScene() ? GetScene()->FindObjectOf<Store::ProductsContainer>() : nullptr;
    ProductsContainer = bw::Ref<Store::ProductsContainer>(catalogue);
    bw::SceneNode* background = Node().Find(BackGroundName);
    if (!background) {
        throw DailyMissionsConfigurationError("The mission panel '" + Owner().Name() + "' has no child '" +
                                              std::string(BackGroundName) + "'");
    }
    _backGround = bw::Ref<bw::Image>(background->Owner().GetComponent<bw::Image>());
    MissionPanelProgress = bw::Ref<IMissionPanelProgress>(&GetMissionPanelProgress<IMissionPanelProgress>());
    _missionTask = bw::Ref<bw::Text>(Owner().GetComponentInChildren<bw::Text>(true));
}

void MissionPanel::Refresh() {
    if (!_presenter) return;
    _missionsContainer = &_presenter->MissionsContainer();
    MissionsForDay& day = _missionsContainer->MissionsForDayContainer().CurrentMissionsForDay();
    if (_panelNumber == -1) {
        CurrentMission = &day;
    } else {
        // The sign is tested before the cast, which would turn -2 into a huge index. With three
        // tasks, panels 0 to 2 are valid and 3 throws.
        if (_panelNumber < 0 || static_cast<std::size_t>(_panelNumber) >= day.missionsList.size()) {
            throw DailyMissionsConfigurationError("The mission panel '" + Owner().Name() + "' shows task " +
                                                  std::to_string(_panelNumber) + " but the day has " +
                                                  std::to_string(day.missionsList.size()) + " tasks");
        }
        CurrentMission = &day.missionsList[static_cast<std::size_t>(_panelNumber)];
    }
    const auto& products = ProductsContainer->Products();
    const std::size_t position = GetProductId(CurrentMission->ProductId());
    if (position >= products.size()) {
        throw DailyMissionsConfigurationError("The catalogue has no products for the mission panel '" +
                                              Owner().Name() + "'");
    }
    Reward = SetPrizeProduct(products[position]);
    // Storing the choice keeps it stable: at the next refresh the substitute is found by its id
    // and, while still unowned, passes SetPrizeProduct unchanged instead of being drawn anew.
    CurrentMission->NewPrizeProduct(*Reward);
    _missionsContainer->SaveMissionData();
    _missionTask->text = _presenter->L10N().GetL10NMissionName(CurrentMission->CurrencyId());
    StartProgressPanel();
    UpdatePanel();
}

void MissionPanel::StartProgressPanel() {
    MissionPanelProgress->StartProgressPanel(*CurrentMission, Reward);
}

void MissionPanel::UpdatePanel() {
    if (IMissionPanelProgress* progress = MissionPanelProgress.Get()) progress->UpdateProgressPanel();
}

// A result of 0 means either a match in the first slot or no match: for ids 5, 7, 5, looking for 5
// gives 2 and looking for 9 gives 0. On an empty catalogue, 0 fails the caller's size check.
std::size_t MissionPanel::GetProductId(int missionProductId) {
    const auto& products = ProductsContainer->Products();
    std::size_t position = 0;
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (products[i] && products[i]->Id() == missionProductId) position = i;
    }
    return position;
}

std::shared_ptr<Store::Product> MissionPanel::SetPrizeProduct(
    const std::shared_ptr<Store::Product>& product) {
    std::shared_ptr<Store::Product> taken;
    // IsProductAvailable means already owned here. The diamonds product is exempt, so it can be
    // offered again and again. A taken mission keeps its product, because claiming marks it bought
    // and the next refresh would otherwise replace a reward already received.
    if (product && ProductsContainer->IsProductAvailable(product->GroupId(), product->Id()) &&
        product->Id() != GetIdPrize() && !CurrentMission->IsTaken()) {
        taken = HaveRandomPrize();
    } else {
        taken = product;
    }
    // Reached with nullptr when the group has nothing unowned left, or when the catalogue slot
    // itself is empty.
    if (!taken) taken = GetDiamondsReward();
    return taken;
}

std::shared_ptr<Store::Product> MissionPanel::HaveRandomPrize() {
    // Only the mission's group is trimmed; the catalogue's groups are compared as they stand.
    const std::string_view group = TrimmedPanelText(CurrentMission->GroupId());
    _availableProducts.clear();
    for (const std::shared_ptr<Store::Product>& candidate : ProductsContainer->Products()) {
        if (candidate && candidate->GroupId() == group &&
            !ProductsContainer->IsProductAvailable(candidate->GroupId(), candidate->Id())) {
            _availableProducts.push_back(candidate);
        }
    }
    // Leaves before the draw, which needs at least one candidate to index.
    if (_availableProducts.empty()) return nullptr;
    return _availableProducts[static_cast<std::size_t>(
        bw::Random::Range(0, static_cast<int>(_availableProducts.size())))];
}

std::shared_ptr<Store::Product> MissionPanel::GetDiamondsReward() {
    const auto& products = ProductsContainer->Products();
    std::shared_ptr<Store::Product> diamonds;
    for (const std::shared_ptr<Store::Product>& product : products) {
        // GetIdPrize is virtual, so a task panel looks for -300 and the main prize panel for -301.
        // The last match wins.
        if (product && product->Id() == GetIdPrize()) diamonds = product;
    }
    if (!diamonds && !products.empty()) diamonds = products.front();
    if (!diamonds) {
        throw DailyMissionsConfigurationError("The catalogue has no products for the mission panel '" +
                                              Owner().Name() + "'");
    }
    return diamonds;
}

void MissionPanel::AddedListeners(DailyMissionScreenPresenter&) {
    // The handler asks the Ref at click time and does nothing when it yields nullptr. The claim is
    // recorded before the presenter is told, so the presenter finds the mission already taken.
    bw::Ref<MissionPanel> self(this);
    MissionPanelProgress->TakePrizeButton()->onClick.AddListener([self] {
        if (MissionPanel* panel = self.Get()) {
            panel->SetPrizeReceived();
            panel->Presenter()->RewardButtonPressed();
        }
    });
}

void MissionPanel::SetPrizeReceived() {
    CurrentMission->IsTakenPrize();
    ProductsContainer->SetBoughtProduct(Reward->GroupId(), Reward->Id(), true);
    ProductsContainer->SetActiveProduct(Reward->TypeId(), Reward->Id());
    // Raised last, so that listeners find the product already marked bought and active.
    Reward->SelectedEvent.Invoke();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
