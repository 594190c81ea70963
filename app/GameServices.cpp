/*
 * Builds what one run needs from its parsed options and registers it with the platform context
 * that the object holds. The order matters: folder, lock, store and log come first, then audio,
 * URL opener and clock, and last the sound switch, which needs both the store and the audio
 * device. The destructor closes the store before it touches the log setting.
 */
#include "app/GameServices.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/openal/OpenBestAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/AppIdentifier.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/UrlOpener.h"

namespace app {

GameServices::GameServices(const ProgramOptions& options) {
    bw::DataFolder::Use(bw::DataFolder::Resolve(options.dataDir));
    const auto& folder = bw::DataFolder::Path();
    // Taken before the store is opened: when another game holds the folder this throws, and its
    // settings file is never opened from here.
    _lock = std::make_unique<bw::DataFolderLock>(folder);
    _store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
    _platform.Provide<bw::SettingsStore>(_store.get());
    bw::Log::SetFile((folder / "breezeway.log").string());

    if (options.headless) {
        _audio = std::make_unique<bw::SilentAudioDevice>();
        _urls = std::make_unique<bw::RecordingUrlOpener>();
    } else {
        _audio = bw::OpenBestAudioDevice();
        _urls = std::make_unique<bw::SystemUrlOpener>();
    }
    _platform.Provide<bw::AudioDevice>(_audio.get());
    _platform.Provide<bw::UrlOpener>(_urls.get());

    // Without a start time _clock stays null and no clock is provided from here.
    if (bw::DateTime start; !options.clock.empty() && bw::DateTime::Parse(options.clock, start)) {
        _clock = std::make_unique<bw::OffsetClock>(start);
        _platform.Provide<bw::Clock>(_clock.get());
    }
    bw::AppIdentifier::Set(options.appId.empty() ? ProgramOptions::DefaultAppId : options.appId);
    ApplySoundSwitch();
}

GameServices::~GameServices() {
    // The store's own closing writes everything through to its file and syncs it.
    _store.reset();
    bw::Log::SetFile("");
}

void GameServices::ApplySoundSwitch() {
    // "IsSound" is the player's sound switch; stored flags read as on only when exactly 1.
    _audio->SetMasterGain(_store->GetInt("IsSound") == 1 ? 1.0f : 0.0f);
}

}  // namespace app
