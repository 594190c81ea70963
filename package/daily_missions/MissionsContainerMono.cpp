/*
 * Owns the running missions cycle in the scene and ties its loading, saving and day changes to the
 * component's life cycle. Creation publishes the instance, builds the presenter around the timer
 * on the same object, loads the cycle and subscribes to new days. Saving and progress reports then
 * go through the presenter, while NextDay changes the cycle directly. Before creation,
 * SaveMissionData and SetValue throw, whereas the frame, pause, disable and destroy callbacks skip
 * their saving.
 */
#include "package/daily_missions/MissionsContainerMono.h"

#include <stdexcept>
#include <string>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/MissionsContainerPresenterImpl.h"
#include "package/daily_missions/TimerDailyMissionsMono.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

// One slot shared by the whole program; each container created takes it over from the one before.
bw::Ref<IMissionsContainer>& Instance() {
    static bw::Ref<IMissionsContainer> instance;
    return instance;
}

}  // namespace

MissionsContainerMono::~MissionsContainerMono() = default;

IMissionsContainer* MissionsContainerMono::MissionsForDayContainerInstance() {
    return Instance().Get();
}

// Replaces the whole cycle, so days and missions fetched from the old one must be fetched again.
void MissionsContainerMono::SetMissionsForDayContainer(DailyMissions::MissionsForDayContainer container) {
    missionsForDayContainer = std::move(container);
}

// Serves the error messages, so it must work even without an owner.
std::string MissionsContainerMono::Label() const {
    return HasOwner() ? "'" + Owner().Name() + "'" : std::string("no object");
}

MissionsContainerPresenter& MissionsContainerMono::Presenter() {
    if (!_presenter) {
        throw std::logic_error("The daily missions container on " + Label() +
                               " is used before it was created");
    }
    return *_presenter;
}

void MissionsContainerMono::OnCreated() {
    Instance() = bw::Ref<IMissionsContainer>(static_cast<IMissionsContainer*>(this));
    TimerDailyMissions* timer = GetComponent<TimerDailyMissions>();
    if (!timer) {
        throw std::runtime_error("The daily missions container on " + Label() +
                                 " needs a TimerDailyMissionsMono on the same object");
    }
    _timer = bw::Ref<TimerDailyMissions>(timer);
    _presenter = std::make_unique<MissionsContainerPresenterImpl>(*this, *timer);
    // The presenter makes what it loads this behaviour's cycle.
    _presenter->GetMissionsData();
    // Subscribed after the load, so NextDay works on the loaded cycle. The handler captures this,
    // which is why OnDestroyed has to unsubscribe it.
    _newDaySubscription = timer->NewDay().Subscribe([this] { NextDay(); });
}

// Catches a calendar day that changed while the game was closed.
void MissionsContainerMono::OnStart() {
    CheckNextDay();
}

void MissionsContainerMono::OnFrame() {
    if (_presenter) _presenter->SaveProgressWhenDue();
}

// Saves whatever the flag says, and in full, unlike the disable and destroy callbacks, which write
// only unsaved progress.
void MissionsContainerMono::OnAppPaused(bool) {
    if (_presenter) SaveMissionData();
}

void MissionsContainerMono::OnDisabled() {
    // No frame checks the progress while disabled.
    if (_presenter) _presenter->SaveUnsavedProgress();
}

void MissionsContainerMono::OnDestroyed() {
    if (_presenter) _presenter->SaveUnsavedProgress();
    // The timer may be gone first, and then there is nothing left to unsubscribe from.
    if (TimerDailyMissions* timer = _timer.Get()) timer->NewDay().Unsubscribe(_newDaySubscription);
}

void MissionsContainerMono::SaveMissionData() {
    Presenter().SaveMissionsData();
}

void MissionsContainerMono::NextDay() {
    missionsForDayContainer.NextMissionsDay();
    // Must follow the move: CurrentMissionsForDay is now the new day, while stamping earlier would
    // date the day just finished.
    missionsForDayContainer.CurrentMissionsForDay().SetDate(_timer->GetLongStartTime());
}

void MissionsContainerMono::CheckNextDay() {
    // Before the load (a screen enabled ahead of this object) the load itself will ask.
    if (_presenter) _presenter->CheckNewDay();
}

void MissionsContainerMono::SetValue(int id, int value) {
    Presenter().SetValue(id, value);
}

// None of the callbacks above runs this; it is offered as an operation below.
void MissionsContainerMono::ParseMission() {
    if (!table) throw std::runtime_error("The daily missions container on " + Label() + " has no table");
    DailyMissionsParser parser(*this, table->Text());
    parser.FieldContainer();
}

// Removes the file only. The cycle in memory stays, so a later save writes the file again.
void MissionsContainerMono::DeleteFileSaveDataFile() {
    ScreenUtils::ClassSerializer serializer{std::string(MissionsContainerPresenterImpl::FileName),
                                            std::string(ScreenUtils::ClassSerializer::BaseFolderName)};
    serializer.DeleteFile(std::string(MissionsContainerPresenterImpl::FileName));
}

void MissionsContainerMono::Fields(bw::FieldVisitor& v) {
    v("table", table);
    v("missionsForDayContainer", missionsForDayContainer);
}

void MissionsContainerMono::Operations(bw::OperationVisitor& v) {
    v(ParseMissionCommand, [this] { ParseMission(); });
    v(DeleteFileCommand, [this] { DeleteFileSaveDataFile(); });
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
