#pragma once
// The daily missions screen, on the screen's root object. Its direct children that carry an
// IMissionPanel are its panels, in child order: the first shows the day's main prize, the
// others the day's tasks. It finds the missions container and the day clock on the object
// tagged "DailyMissions", the catalogue on the object tagged "ProductsContainer" and the
// task names on `_localizationObj`. Each time it is enabled it moves the cycle on if the
// calendar day has changed, and its panels then show the new day; when the clock says the
// day ended it refreshes every panel.

#include <memory>
#include <string_view>
#include <vector>

#include "package/daily_missions/DailyMissionScreen.h"
#include "package/daily_missions/DailyMissionScreenPresenter.h"
#include "package/daily_missions/IMissionL10N.h"
#include "package/daily_missions/IMissionPanel.h"
#include "package/daily_missions/IMissionsContainer.h"
#include "package/daily_missions/TimerDailyMissions.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionScreenMono : public bw::Behaviour, public DailyMissionScreen {
    BW_COMPONENT(DailyMissionScreenMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.DailyMissions.DailyMissionScreenMono";
    static constexpr std::string_view MissionsContainerMonoGoTag = "DailyMissions";
    static constexpr std::string_view ProductContainerTag = "ProductsContainer";

    DailyMissionScreenMono() = default;
    DailyMissionScreenMono(const DailyMissionScreenMono& other)
        : bw::Behaviour(other), _localizationObj(other._localizationObj) {}
    ~DailyMissionScreenMono() override;

    IMissionsContainer& MissionsContainer() override;
    std::vector<IMissionPanel*> MissionPanels() override;
    Store::ProductsContainer& Products() override;

    DailyMissionScreenPresenter* Presenter() const { return _presenter.get(); }
    void SetLocalizationObject(bw::SceneObject* object) {
        _localizationObj = bw::Ref<bw::SceneObject>(object);
    }

    void Fields(bw::FieldVisitor& v) override { v("_localizationObj", _localizationObj); }
    // Finds its parts; DailyMissionsConfigurationError when the localization is missing.
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

  private:
    void ChangeDay();

    bw::Ref<bw::SceneObject> _localizationObj;
    bw::Ref<IMissionsContainer> _missionsContainer;
    bw::Ref<Store::ProductsContainer> _products;
    bw::Ref<TimerDailyMissions> _timer;
    std::unique_ptr<DailyMissionScreenPresenter> _presenter;
    bw::Ref<IMissionL10N> _l10N;
    std::vector<bw::Ref<IMissionPanel>> _missionPanels;
    bw::Subscription _newDaySubscription = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
