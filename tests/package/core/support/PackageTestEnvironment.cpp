#include "tests/package/core/support/PackageTestEnvironment.h"

#include "platform/audio/AudioDevice.h"
#include "platform/storage/DataFolder.h"

namespace bwtest::package {

PackageTestEnvironment::PackageTestEnvironment() : _dataFolder(_folder / "data") {
    bw::DataFolder::Use(_dataFolder);
    _store = std::make_unique<bw::SettingsStore>(bw::DataFolder::Path() / "settings.sqlite3");
    bw::SettingsStore::SetActive(_store.get());
    bw::AudioDevice::SetActive(&_audio);
}

PackageTestEnvironment::~PackageTestEnvironment() {
    bw::AudioDevice::SetActive(nullptr);
    bw::SettingsStore::SetActive(nullptr);
    // Later code that asks for the data folder gets a fresh one rather than the removed one.
    bw::DataFolder::Use(_folder.Path().parent_path() / (_folder.Path().filename().string() + "-after"));
}

}  // namespace bwtest::package
