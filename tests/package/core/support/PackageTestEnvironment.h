#pragma once
// The device-edge services a package test runs against, each on its own for the life of the
// object: a settings store in a real SQLite file, a data folder, and the silent audio device
// that records what was played. All live in one temporary folder removed afterwards.

#include <memory>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace bwtest::package {

class PackageTestEnvironment {
  public:
    PackageTestEnvironment();
    ~PackageTestEnvironment();
    PackageTestEnvironment(const PackageTestEnvironment&) = delete;
    PackageTestEnvironment& operator=(const PackageTestEnvironment&) = delete;

    bw::SettingsStore& Store() { return *_store; }
    bw::SilentAudioDevice& Audio() { return _audio; }
    // The data folder in use (inside the temporary folder).
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const std::filesystem::path& Root() const { return _folder.Path(); }

  private:
    TempFolder _folder;
    std::filesystem::path _dataFolder;
    std::unique_ptr<bw::SettingsStore> _store;
    bw::SilentAudioDevice _audio;
};

}  // namespace bwtest::package
