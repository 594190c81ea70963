#pragma once
// The platform context a package test runs in, current for the life of the object, with its
// device-edge services: a settings store in a real SQLite file, a data folder, the silent audio
// device that records what was played, and the test platform's clock, URL opener and network
// answer, and the screens' layer named (ScreenLayer.h). The files live in one temporary folder
// removed afterwards. Scenes and engines made after it belong to its context.

#include <memory>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace bwtest::package {

class PackageTestEnvironment {
  public:
    PackageTestEnvironment();
    ~PackageTestEnvironment();
    PackageTestEnvironment(const PackageTestEnvironment&) = delete;
    PackageTestEnvironment& operator=(const PackageTestEnvironment&) = delete;

    TestPlatform& Platform() { return _platform; }
    bw::SettingsStore& Store() { return *_store; }
    bw::SilentAudioDevice& Audio() { return _platform.Audio(); }
    // The data folder in use (inside the temporary folder).
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const std::filesystem::path& Root() const { return _folder.Path(); }

  private:
    TestPlatform _platform;
    TempFolder _folder;
    std::filesystem::path _dataFolder;
    std::unique_ptr<bw::SettingsStore> _store;
};

}  // namespace bwtest::package
