#pragma once
// A panel of the missions screen showing one task of the current day (or, as
// MissionPanelPrize, the day's main prize): its localized name, its reward product's model
// and its progress part. A task whose designated reward the player already owns offers
// another unowned product of the task's group instead, or the catalogue's diamonds product
// when none is left; the choice is saved in the mission. Claiming marks the reward bought
// and active and raises its SelectedEvent.
//
// The panel needs a child "BackGround" with an image, a text element (the first one in the
// panel shows the name) and a direct child with an IMissionPanelProgress.

#include <memory>
#include <string_view>
#include <vector>

#include "package/daily_missions/DailyMissionScreenPresenter.h"
#include "package/daily_missions/IMission.h"
#include "package/daily_missions/IMissionPanel.h"
#include "package/daily_missions/IMissionPanelProgress.h"
#include "package/daily_missions/IMissionsContainer.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionPanel : public bw::Behaviour, public IMissionPanel {
    BW_COMPONENT(MissionPanel)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.MissionPanel";
    static constexpr std::string_view BackGroundName = "BackGround";
    // The catalogue product that stands for a diamonds reward on a task panel.
    static constexpr int ProductIdPrize = -300;
    static constexpr std::string_view MissingProgressMessage = "IMissionPanelProgress not found";

    MissionPanel() = default;
    // A copy is started afresh by its own screen.
    MissionPanel(const MissionPanel& other) : bw::Behaviour(other) {}

    virtual int GetIdPrize() { return ProductIdPrize; }
    virtual void AddedListeners(DailyMissionScreenPresenter& missionScreenPresenter);
    void UpdatePanel() override;

    void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) override;
    // Nothing happens before the panel was started.
    void Refresh() override;

    void OnEnabled() override { Refresh(); }

    int PanelNumber() const { return _panelNumber; }
    IMission* CurrentMissionShown() const { return CurrentMission; }
    const std::shared_ptr<Store::Product>& RewardShown() const { return Reward; }
    IMissionPanelProgress* Progress() const { return MissionPanelProgress.Get(); }

  protected:
    void InitializationVariables();
    // The first direct child, in child order, that carries a T (DailyMissionsConfigurationError
    // "IMissionPanelProgress not found" when none does).
    template <class T>
    T& GetMissionPanelProgress();
    // The position in the catalogue of the last product with this id; 0 when none has it.
    std::size_t GetProductId(int missionProductId);
    std::shared_ptr<Store::Product> SetPrizeProduct(const std::shared_ptr<Store::Product>& product);
    // A random product of the mission's group that the player does not own; nullptr when none.
    std::shared_ptr<Store::Product> HaveRandomPrize();
    // The diamonds product of this kind of panel; the first product when the catalogue has none.
    std::shared_ptr<Store::Product> GetDiamondsReward();
    void StartProgressPanel();
    void SetPrizeReceived();

    DailyMissionScreenPresenter* Presenter() const { return _presenter; }

    int _panelNumber = 0;
    bw::Ref<bw::Text> _missionTask;
    bw::Ref<bw::Image> _backGround;
    bw::Ref<Store::ProductsContainer> ProductsContainer;
    bw::Ref<IMissionPanelProgress> MissionPanelProgress;
    std::vector<std::shared_ptr<Store::Product>> _availableProducts;
    DailyMissionScreenPresenter* _presenter = nullptr;
    IMissionsContainer* _missionsContainer = nullptr;
    IMission* CurrentMission = nullptr;
    std::shared_ptr<Store::Product> Reward;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
