#pragma once
// The missions cycle of the running scene, on the scene object tagged "DailyMissions" beside
// the day clock (TimerDailyMissionsMono). When created it loads the saved cycle (or starts
// from the copy stored with the scene, which ParseMission fills from the designer's table),
// and it moves to the next day when the calendar day has changed and when the clock says the
// day ended. The game reports progress through MissionsForDayContainerInstance():
//
//     if (auto* missions = MissionsContainerMono::MissionsForDayContainerInstance())
//         missions->SetValue(0, 1);   // one more level won
//
// Pausing and resuming the app save the cycle. Progress from SetValue is saved within a
// second (checked every frame), and at once when the app is paused, the object disabled or
// the container destroyed (scene change, quit).

#include <memory>
#include <string>
#include <string_view>

#include "package/daily_missions/IMissionsContainer.h"
#include "package/daily_missions/MissionsContainerPresenter.h"
#include "package/daily_missions/MissionsForDayContainer.h"
#include "package/daily_missions/TextAsset.h"
#include "package/daily_missions/TimerDailyMissions.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerMono : public bw::Behaviour, public IMissionsContainer {
    BW_COMPONENT(MissionsContainerMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.DailyMissions.MissionsContainerMono";
    static constexpr std::string_view Tag = "DailyMissions";
    // Editor actions, callable by name.
    static constexpr std::string_view ParseMissionCommand = "ParseMission";
    static constexpr std::string_view DeleteFileCommand = "DeleteFileSaveDataFile";

    // The designer's table.
    std::shared_ptr<TextAsset> table;
    // The cycle stored with the scene (filled from the table by ParseMission); after the load
    // it is the running cycle.
    DailyMissions::MissionsForDayContainer missionsForDayContainer;

    MissionsContainerMono() = default;
    // A copy keeps the editor-set fields and loads afresh when created.
    MissionsContainerMono(const MissionsContainerMono& other)
        : bw::Behaviour(other), table(other.table), missionsForDayContainer(other.missionsForDayContainer) {}
    ~MissionsContainerMono() override;

    // The container of the running scene; nullptr when none has been created (or it is gone).
    static IMissionsContainer* MissionsForDayContainerInstance();

    DailyMissions::MissionsForDayContainer& MissionsForDayContainerGet() { return missionsForDayContainer; }
    DailyMissions::MissionsForDayContainer& MissionsForDayContainer() override {
        return missionsForDayContainer;
    }
    void SetMissionsForDayContainer(DailyMissions::MissionsForDayContainer container) override;
    void SaveMissionData() override;
    void NextDay() override;
    void CheckNextDay() override;
    void SetValue(int id, int value) override;

    // Editor action: fills the scene's copy of the cycle from `table`
    // (DailyMissionsTableError when the table is malformed).
    void ParseMission();
    // Developer action: deletes the save file.
    void DeleteFileSaveDataFile();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPaused(bool paused) override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    std::string Label() const;
    // Throws when the container has not been created yet.
    MissionsContainerPresenter& Presenter();

    bw::Ref<TimerDailyMissions> _timer;
    std::unique_ptr<MissionsContainerPresenter> _presenter;
    bw::Subscription _newDaySubscription = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
