/*
 * Checks the level when enabled, and only hides, never shows.
 */
#include "package/native_shop/ShopStorageButtonSettings.h"

#include "platform/core/SceneObject.h"
#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::NativeShop {

void ShopStorageButtonSettings::OnEnabled() {
    const long long level = bw::SettingsStore::Active().GetInt("Level", 0);
    // With targetLevel 5, a stored 3 hides it and 4 does not.
    if (level + 1 < targetLevel) Owner().SetActive(false);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
