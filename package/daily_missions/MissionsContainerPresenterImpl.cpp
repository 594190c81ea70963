/*
 * Picks the missions cycle to run with, puts it into the view, and writes the view's copy to disk
 * whenever it changes. GetMissionsData has to run first: it tries a cycle held from a failed save,
 * then the confirmed file, then the scene's copy, and saves whichever it took. Immediate saves and
 * the delayed progress saves both end in TrySave, which alone writes the file, the held-back map
 * and the confirming key. That map is shared by every presenter in the process.
 */
#include "package/daily_missions/MissionsContainerPresenterImpl.h"

#include <exception>
#include <filesystem>

#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/storage/FileAside.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"

namespace Packages::Scripts::Runtime::DailyMissions {

// Only stores its references and names the file; nothing is loaded here. The view and the timer
// must outlive this object.
MissionsContainerPresenterImpl::MissionsContainerPresenterImpl(MissionsContainerMono& view,
                                                               TimerDailyMissions& timer)
    : _view(view),
      _serializer(std::string(FileName), std::string(ScreenUtils::ClassSerializer::BaseFolderName)),
      _timer(timer) {}

// Built on first use and kept until the process ends, so an entry outlives the presenter that made
// it.
std::map<std::string, MissionsForDayContainer>& MissionsContainerPresenterImpl::HeldBack() {
    static std::map<std::string, MissionsForDayContainer> heldBack;
    return heldBack;
}

void MissionsContainerPresenterImpl::SaveMissionsData() {
    // Takes any waiting progress with it.
    _progress.MarkSaved();
    // The result can be ignored, because on failure TrySave keeps a copy in HeldBack.
    TrySave();
}

void MissionsContainerPresenterImpl::SaveProgressWhenDue() {
    _progress.Poll();
}

void MissionsContainerPresenterImpl::SaveUnsavedProgress() {
    _progress.Flush();
}

// Also the key into HeldBack, so it must name the file _serializer writes. No separator is added,
// so the directory has to end with one.
std::string MissionsContainerPresenterImpl::SavePath() const {
    return _serializer.DirectoryPersistent() + std::string(FileName) +
           std::string(ScreenUtils::ClassSerializer::FileExtension);
}

// A false answer makes GetMissionsData skip ReadSave, so nothing is set aside.
bool MissionsContainerPresenterImpl::SaveExists() {
    try {
        return _serializer.ExistsSerializationFile();
    } catch (const std::exception& error) {
        bw::Log::Error("The daily missions save could not be looked for (" + std::string(error.what()) + ")");
        return false;
    }
}

bool MissionsContainerPresenterImpl::TrySave() {
    const MissionsForDayContainer& container = _view.MissionsForDayContainerGet();
    const std::string path = SavePath();
    try {
        _serializer.SerializingClass(container);
    } catch (const std::exception& error) {
        // The game goes on as if it had been saved; the next save tries again.
        auto [held, first] = HeldBack().insert_or_assign(path, container);
        // True only when the path had no entry: a second failure in a row replaces the held copy
        // without logging again.
        if (first) {
            bw::Log::Error("The daily missions could not be saved (" + bw::PrintableText(error.what()) +
                           "); the game goes on and saves them with the next change");
        }
        return false;
    }
    // erase returns 1 only after an earlier failure, so ordinary saves log nothing.
    if (HeldBack().erase(path)) bw::Log::Info("The daily missions are saved again");
    if (_confirmOnSave) {
        // Confirmed only once the file is written, so that a failed write never leaves an old
        // file confirmed.
        bw::SettingsStore::Active().SetInt(UpdatePrefForDailyMission, 1);
        _confirmOnSave = false;
    }
    return true;
}

MissionsForDayContainer& MissionsContainerPresenterImpl::GetMissionsData() {
    bw::SettingsStore& store = bw::SettingsStore::Active();
    // A cycle whose save failed earlier in this run is newer than anything on the disk.
    if (auto held = HeldBack().find(SavePath()); held != HeldBack().end()) {
        _timer.CheckNewDay(held->second.CurrentMissionsForDay().DateStart());
        // Passes a copy, so the entry stays until TrySave replaces or erases it; `held` must not
        // be used after that call.
        _view.SetMissionsForDayContainer(held->second);
        // The failed save may have been the first one, with the key still unset.
        _confirmOnSave = true;
        TrySave();
        return _view.MissionsForDayContainerGet();
    }
    if (SaveExists() && store.GetInt(UpdatePrefForDailyMission, 0) == 1) {
        if (std::optional<MissionsForDayContainer> saved = ReadSave()) {
            // Makes the timer's presenter; whether the day changed is asked when the container starts.
            _timer.CheckNewDay(saved->CurrentMissionsForDay().DateStart());
            _view.SetMissionsForDayContainer(std::move(*saved));
            TrySave();
            return _view.MissionsForDayContainerGet();
        }
    }
    // First run, a save of an older data version, or a damaged save: the scene's copy.
    MissionsForDayContainer& container = _view.MissionsForDayContainerGet();
    container.CurrentMissionsForDay().SetDate(_timer.GetLongStartTime());
    _confirmOnSave = true;
    TrySave();
    return container;
}

std::optional<MissionsForDayContainer> MissionsContainerPresenterImpl::ReadSave() {
    const std::string path = SavePath();
    try {
        std::optional<MissionsForDayContainer> saved =
            _serializer.GetDeserializingClass<MissionsForDayContainer>();
        // An empty result is handled like a read that throws.
        if (saved) return saved;
        SetAside(path, "it holds no missions");
    } catch (const std::exception& error) {
        SetAside(path, error.what());
    }
    return std::nullopt;
}

void MissionsContainerPresenterImpl::SetAside(const std::string& path, const std::string& reason) {
    try {
        const std::filesystem::path aside = bw::FileAside::Move(path, CorruptSuffix);
        bw::Log::Error("The daily missions save '" + path + "' could not be read (" +
                       bw::PrintableText(reason) + "); it is kept as '" + aside.string() +
                       "' and the missions start afresh");
    } catch (const bw::StorageError& error) {
        bw::Log::Error("The daily missions save '" + path + "' could not be read (" +
                       bw::PrintableText(reason) + ") nor kept (" + error.what() +
                       "); the missions start afresh");
    }
}

void MissionsContainerPresenterImpl::SetValue(int id, int value) {
    _view.MissionsForDayContainerGet().CurrentMissionsForDay().SetValueMission(id, value);
    _progress.MarkUnsaved();
    // Writes at once if a save is already due, without waiting for the next frame.
    _progress.Poll();
}

// Moves at most one day per call: a start on the 3rd checked on the 7th calls NextDay once, not
// four times.
void MissionsContainerPresenterImpl::CheckNewDay() {
    if (_timer.CheckNewDay(_view.MissionsForDayContainerGet().CurrentMissionsForDay().DateStart()))
        _view.NextDay();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
