/*
 * Loads the cycle from its save file or falls back to the scene's copy, and writes the file after
 * each load and each progress report. The view owns the running cycle, and this class reaches it
 * through the view every time. Loading must come first, since it either gives the timer the saved
 * start date or stamps the day with the timer's.
 */
#include "package/daily_missions/MissionsContainerPresenterImpl.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::DailyMissions {

MissionsContainerPresenterImpl::MissionsContainerPresenterImpl(MissionsContainerMono& view,
                                                               TimerDailyMissions& timer)
    : _view(view),
      _serializer(std::string(FileName), std::string(ScreenUtils::ClassSerializer::BaseFolderName)),
      _timer(timer) {}

void MissionsContainerPresenterImpl::SaveMissionsData() {
    _serializer.SerializingClass(_view.MissionsForDayContainerGet());
}

MissionsForDayContainer& MissionsContainerPresenterImpl::GetMissionsData() {
    bw::SettingsStore& store = bw::SettingsStore::Active();
    // A missing key reads as 0, so an unconfirmed file is not read: the first run writes the
    // scene's copy and sets 1, and the next run loads the file.
    if (_serializer.ExistsSerializationFile() && store.GetInt(UpdatePrefForDailyMission, 0) == 1) {
        if (std::optional<MissionsForDayContainer> saved = ReadSave()) {
            // Makes the timer's presenter; whether the day changed is asked when the container starts.
            _timer.CheckNewDay(saved->CurrentMissionsForDay().DateStart());
            // The start date had to be read before this, because the move leaves `*saved` unfit
            // for use.
            _view.SetMissionsForDayContainer(std::move(*saved));
            SaveMissionsData();
            return _view.MissionsForDayContainerGet();
        }
    }
    // First run, a save of an older data version, or a damaged save: the scene's copy.
    MissionsForDayContainer& container = _view.MissionsForDayContainerGet();
    container.CurrentMissionsForDay().SetDate(_timer.GetLongStartTime());
    SaveMissionsData();
    // Confirmed only once the file is written, so that a failed write never leaves an old
    // file confirmed.
    store.SetInt(UpdatePrefForDailyMission, 1);
    return container;
}

// An empty result and an exception are treated alike: the file is set aside and the caller falls
// back to the scene's copy.
std::optional<MissionsForDayContainer> MissionsContainerPresenterImpl::ReadSave() {
    const std::string path = _serializer.GetCurrentPath();
    try {
        std::optional<MissionsForDayContainer> saved =
            _serializer.GetDeserializingClass<MissionsForDayContainer>();
        if (saved) return saved;
        SetAside(path, "it holds no missions");
    } catch (const std::exception& error) {
        SetAside(path, error.what());
    }
    return std::nullopt;
}

void MissionsContainerPresenterImpl::SetAside(const std::string& path, const std::string& reason) {
    const std::string aside = path + std::string(CorruptSuffix);
    std::error_code error;
    // Clears the name for the rename, so just the latest unreadable save is kept. The rename
    // overwrites `error`, so a failed removal does not count by itself.
    std::filesystem::remove(aside, error);
    std::filesystem::rename(path, aside, error);
    if (error) {
        bw::Log::Error("The daily missions save '" + path + "' could not be read (" + reason +
                       ") nor moved aside (" + error.message() + "); the missions start afresh");
        return;
    }
    bw::Log::Error("The daily missions save '" + path + "' could not be read (" + reason +
                   "); it is kept as '" + aside + "' and the missions start afresh");
}

// Each report saves the cycle at once, so progress does not wait for the app to pause.
void MissionsContainerPresenterImpl::SetValue(int id, int value) {
    _view.MissionsForDayContainerGet().CurrentMissionsForDay().SetValueMission(id, value);
    SaveMissionsData();
}

void MissionsContainerPresenterImpl::CheckNewDay() {
    // Advances through the view, so this check and the clock's event change the day in the same
    // way.
    if (_timer.CheckNewDay(_view.MissionsForDayContainerGet().CurrentMissionsForDay().DateStart()))
        _view.NextDay();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
