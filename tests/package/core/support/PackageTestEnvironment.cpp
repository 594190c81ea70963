#include "tests/package/core/support/PackageTestEnvironment.h"

#include "platform/storage/DataFolder.h"
#include "tests/package/core/support/ScreenLayer.h"

namespace bwtest::package {

PackageTestEnvironment::PackageTestEnvironment() : _dataFolder(_folder / "data") {
    bw::DataFolder::Use(_dataFolder);
    _store = std::make_unique<bw::SettingsStore>(bw::DataFolder::Path() / "settings.sqlite3");
    _platform.UseStore(*_store);
    NameScreenLayer();
}

// The data folder was chosen in the test's context, which ends with it.
PackageTestEnvironment::~PackageTestEnvironment() = default;

}  // namespace bwtest::package
