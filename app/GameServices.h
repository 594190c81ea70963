#pragma once
// The platform context of one run of the program and its device-edge services: the data
// folder and its settings store and log, the audio device, the clock, the URL opener, the app
// identifier and network reachability. Made once at start-up, current until the run ends; the
// engine is made after it, so that it belongs to it.

#include <memory>

#include "app/ProgramOptions.h"
#include "platform/core/ScopedPlatform.h"

namespace bw {
class AudioDevice;
class Clock;
class DataFolderLock;
class SettingsStore;
class UrlOpener;
}  // namespace bw

namespace app {

class GameServices {
  public:
    // Takes the data folder for this game (bw::DataFolderInUse when another game holds it) and
    // opens its settings store (bw::StorageError when it cannot).
    // Headless runs get the silent audio device and a recording URL opener; windowed runs the
    // best audio device that opens and the system's URL handler.
    explicit GameServices(const ProgramOptions& options);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    bw::Platform& Platform() { return _platform; }
    bw::SettingsStore& Store() { return *_store; }
    bw::AudioDevice& Audio() { return *_audio; }
    // Applies the stored sound switch to the whole game's output.
    void ApplySoundSwitch();

  private:
    // First made, last gone: every service below leaves it before it ends.
    bw::ScopedPlatform _platform;
    std::unique_ptr<bw::DataFolderLock> _lock;
    std::unique_ptr<bw::SettingsStore> _store;
    std::unique_ptr<bw::AudioDevice> _audio;
    std::unique_ptr<bw::Clock> _clock;
    std::unique_ptr<bw::UrlOpener> _urls;
};

}  // namespace app
