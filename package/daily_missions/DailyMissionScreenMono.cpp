#include "package/daily_missions/DailyMissionScreenMono.h"

#include <string>
#include <utility>

#include "package/daily_missions/DailyMissionScreenPresenterImpl.h"
#include "package/daily_missions/DailyMissionsConfigurationError.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::DailyMissions {

DailyMissionScreenMono::~DailyMissionScreenMono() = default;

IMissionsContainer& DailyMissionScreenMono::MissionsContainer() {
    if (IMissionsContainer* container = _missionsContainer.Get()) return *container;
    throw DailyMissionsConfigurationError("No daily missions container on an object tagged '" +
                                          std::string(MissionsContainerMonoGoTag) + "'");
}

std::vector<IMissionPanel*> DailyMissionScreenMono::MissionPanels() {
    std::vector<IMissionPanel*> panels;
    for (const bw::Ref<IMissionPanel>& panel : _missionPanels) {
        if (IMissionPanel* live = panel.Get()) panels.push_back(live);
    }
    return panels;
}

Store::ProductsContainer& DailyMissionScreenMono::Products() {
    if (Store::ProductsContainer* products = _products.Get()) return *products;
    throw DailyMissionsConfigurationError("No catalogue on an object tagged '" +
                                          std::string(ProductContainerTag) + "'");
}

void DailyMissionScreenMono::OnCreated() {
    IMissionL10N* l10N = _localizationObj ? _localizationObj->GetComponent<IMissionL10N>() : nullptr;
    _l10N = bw::Ref<IMissionL10N>(l10N);
    if (bw::SceneObject* missions = GetScene()->FindWithTag(MissionsContainerMonoGoTag)) {
        _missionsContainer = bw::Ref<IMissionsContainer>(missions->GetComponent<MissionsContainerMono>());
        _timer = bw::Ref<TimerDailyMissions>(missions->GetComponent<TimerDailyMissions>());
    }
    if (bw::SceneObject* catalogue = GetScene()->FindWithTag(ProductContainerTag))
        _products = bw::Ref<Store::ProductsContainer>(catalogue->GetComponent<Store::ProductsContainer>());
    _presenter = std::make_unique<DailyMissionScreenPresenterImpl>(*this, l10N);

    _missionPanels.clear();
    for (std::size_t i = 0; i < Node().ChildCount(); ++i) {
        if (IMissionPanel* panel = Node().Child(i).Owner().GetComponent<IMissionPanel>())
            _missionPanels.emplace_back(panel);
    }
    if (!l10N) throw DailyMissionsConfigurationError(DailyMissionScreenPresenterImpl::MissingL10nMessage);
}

void DailyMissionScreenMono::OnEnabled() {
    IMissionsContainer* container = _missionsContainer.Get();
    if (!container) return;
    // A move to the next day gives the new current day a new start (also in a one-day cycle).
    const auto currentDay = [container] {
        DailyMissions::MissionsForDayContainer& cycle = container->MissionsForDayContainer();
        return std::pair(cycle.numberMissionsDay, cycle.CurrentMissionsForDay().DateStart());
    };
    const auto before = currentDay();
    container->CheckNextDay();
    // The panels refresh themselves when they are enabled, which may come before this; once
    // the cycle has moved on they are refreshed again so that they show the new day.
    if (HasStarted() && currentDay() != before) _presenter->UpdateMissionPanel();
}

void DailyMissionScreenMono::OnStart() {
    // Subscribed here rather than when created: every creation step of the scene has run by
    // now, so the container, which moves to the next day, hears of a new day before the
    // panels refresh to show it.
    if (TimerDailyMissions* timer = _timer.Get()) {
        _newDaySubscription = timer->NewDay().Subscribe([this] { ChangeDay(); });
    }
    _presenter->StartMissionPanel();
}

void DailyMissionScreenMono::OnDestroyed() {
    if (TimerDailyMissions* timer = _timer.Get()) timer->NewDay().Unsubscribe(_newDaySubscription);
}

void DailyMissionScreenMono::ChangeDay() {
    _presenter->UpdateMissionPanel();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
