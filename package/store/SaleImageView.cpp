/*
 * Keeps a count of won levels in the settings store and, once at start, switches the badge on if
 * the count has reached maxLevelCompleted.
 */
#include "package/store/SaleImageView.h"

#include <climits>

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::Store {

int SaleImageView::CompletedLevels() {
    return bw::SettingsStore::Active().GetInt(CompletedLevelsKey, 0);
}

void SaleImageView::CountCompletedLevel() {
    const int count = CompletedLevels();
    // A negative stored value restarts at 1, and INT_MAX stays put because adding one would
    // overflow. Otherwise 2 becomes 3.
    bw::SettingsStore::Active().SetInt(CompletedLevelsKey,
                                       count < 0 ? 1 : (count == INT_MAX ? count : count + 1));
}

void SaleImageView::ResetCompletedLevels() {
    bw::SettingsStore::Active().SetInt(CompletedLevelsKey, 0);
}

void SaleImageView::OnStart() {
    if (CompletedLevels() >= maxLevelCompleted) {
        if (bw::SceneObject* image = saleImage.Get()) image->SetActive(true);
    }
}

void SaleImageView::Fields(bw::FieldVisitor& v) {
    v("saleImage", saleImage);
    v("maxLevelCompleted", maxLevelCompleted);
}

}  // namespace Packages::Scripts::Runtime::Store
