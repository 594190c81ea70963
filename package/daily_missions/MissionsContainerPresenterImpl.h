#pragma once
// Loads the missions cycle from the save file <data folder>/SavedData/MissionsForDayContainer.dat
// when the settings key "UpdateDailyMissionsSerializeFile" confirms it (1), else starts from
// the scene's copy of the cycle and writes it; saves it; reports progress into it and moves
// it on when the calendar day changes.
//
// A confirmed save file that cannot be read does not stop the game: it is kept aside as
// MissionsForDayContainer.dat.corrupt (-2, -3 ... when earlier ones are kept), the error is
// logged, and the cycle starts from the scene's copy as on a first run.
//
// Progress reported with SetValue (many times a race) is saved at most once a second, no later
// than a second after the first unsaved step and at once when the app is paused, the
// container ends (scene change, quit) or anything calls SaveMissionsData: a killed process or
// a power cut loses at most that last second of steps, never a whole save. Everything else
// (claims, refreshes, the load) is saved at once.
//
// A save the disk refuses does not stop the game either: it is logged once, the cycle is held
// in memory for the rest of the process (the next scene load takes it from there, not from the
// older file) and every later save tries again. Callers never see the failure.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/MissionsContainerPresenter.h"
#include "package/daily_missions/TimerDailyMissions.h"
#include "platform/storage/DeferredSave.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerMono;

class MissionsContainerPresenterImpl final : public MissionsContainerPresenter {
  public:
    static constexpr std::string_view UpdatePrefForDailyMission = "UpdateDailyMissionsSerializeFile";
    static constexpr std::string_view FileName = "MissionsForDayContainer";
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    MissionsContainerPresenterImpl(MissionsContainerMono& view, TimerDailyMissions& timer);

    void SaveMissionsData() override;
    MissionsForDayContainer& GetMissionsData() override;
    void SetValue(int id, int value) override;
    void CheckNewDay() override;
    void SaveProgressWhenDue() override;
    void SaveUnsavedProgress() override;

    // Whether the last save reached the disk.
    bool Saved() const { return !HeldBack().count(SavePath()); }

  private:
    // The confirmed save, or nothing when it could not be read (then it has been set aside).
    std::optional<MissionsForDayContainer> ReadSave();
    void SetAside(const std::string& path, const std::string& reason);
    // Writes the cycle; false (logged) when the disk refuses it.
    bool TrySave();
    // The save file's path, worked out without touching the disk.
    std::string SavePath() const;
    // Whether the save file is there; false when even that cannot be told.
    bool SaveExists();
    // Cycles whose last save failed, by the path of their file: newer than the file.
    static std::map<std::string, MissionsForDayContainer>& HeldBack();

    MissionsContainerMono& _view;
    ScreenUtils::ClassSerializer _serializer;
    TimerDailyMissions& _timer;
    // The key "UpdateDailyMissionsSerializeFile" waits for the first save that reaches the disk.
    bool _confirmOnSave = false;
    // Progress steps not yet written.
    bw::DeferredSave _progress{[this] { TrySave(); }};
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
