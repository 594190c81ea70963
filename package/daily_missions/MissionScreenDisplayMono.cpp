/*
 * Ties the auto-show decision to the scene: it takes the missions container from its own object,
 * hands itself to a presenter as the view, and answers from the container's current day. Creation
 * has to come before the first question.
 */
#include "package/daily_missions/MissionScreenDisplayMono.h"

#include <stdexcept>

#include "package/daily_missions/MissionsContainerMono.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void MissionScreenDisplayMono::OnCreated() {
    // A missing container goes unreported here; the error comes from the first call that needs it.
    _missionsContainer = bw::Ref<MissionsContainerMono>(GetComponent<MissionsContainerMono>());
    _presenter = std::make_unique<MissionScreenDisplayPresenterImpl>(*this);
}

IMissionsContainer& MissionScreenDisplayMono::MissionsContainer() {
    if (MissionsContainerMono* container = _missionsContainer.Get()) return *container;
    throw std::runtime_error("The mission screen display on '" + Owner().Name() +
                             "' needs a MissionsContainerMono on the same object");
}

// Asked anew on each call, so the answer follows the cycle to its next day.
MissionsForDay& MissionScreenDisplayMono::MissionForDay() {
    return MissionsContainer().MissionsForDayContainer().CurrentMissionsForDay();
}

bool MissionScreenDisplayMono::IsShowScreen() {
    if (!_presenter) throw std::logic_error("The mission screen display is used before it was created");
    return _presenter->IsShowScreen();
}

void MissionScreenDisplayMono::NextLevelShowing() {
    MissionsForDay& day = MissionForDay();
    if (day.FirstCheckShow()) day.SetFirstShowing(true);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
