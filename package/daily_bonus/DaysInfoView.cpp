/*
 * Fills the tile list from the row's child nodes; it appends without clearing, so running it twice
 * on three children gives six entries.
 */
#include "package/daily_bonus/DaysInfoView.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void DaysInfoView::InitialAllChildSprites() {
    const bw::SceneNode& row = Node();
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
        daysSprites.emplace_back(row.Child(i).Owner());
}

void DaysInfoView::Operations(bw::OperationVisitor& v) {
    v("InitialAllChildSprites", [this] { InitialAllChildSprites(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
