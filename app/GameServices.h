#pragma once
// The device-edge services of one run of the program: the data folder and its settings store
// and log, the audio device, the clock, the URL opener, the app identifier and network
// reachability. Made once at start-up and installed as the active ones; removed when the run
// ends.

#include <memory>

#include "app/ProgramOptions.h"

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

    bw::SettingsStore& Store() { return *_store; }
    bw::AudioDevice& Audio() { return *_audio; }
    // Applies the stored sound switch to the whole game's output.
    void ApplySoundSwitch();

private:
    std::unique_ptr<bw::DataFolderLock> _lock;
    std::unique_ptr<bw::SettingsStore> _store;
    std::unique_ptr<bw::AudioDevice> _audio;
    std::unique_ptr<bw::Clock> _clock;
    std::unique_ptr<bw::UrlOpener> _urls;
};

}  // namespace app
