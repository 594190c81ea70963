/*
 * Collects the dots below its children afresh on each update and marks the leading ones, keeping
 * no dot pointers between updates.
 */
#include "package/daily_missions/DotProgressPanel.h"

#include <algorithm>

namespace Packages::Scripts::Runtime::DailyMissions {

void DotProgressPanel::UpdateProgress(int currentProgress, int) {
    _dotProgressChangers.clear();
    for (std::size_t i = 0; i < Node().ChildCount(); ++i) {
        for (DotProgressChanger* dot :
             Node().Child(i).Owner().GetComponentsInChildren<DotProgressChanger>(true))
            _dotProgressChangers.push_back(dot);
    }
    // Negative progress becomes 0 before the unsigned cast, which would otherwise make it huge;
    // progress 5 with three dots marks three.
    const std::size_t marked =
        std::min(static_cast<std::size_t>(std::max(currentProgress, 0)), _dotProgressChangers.size());
    for (std::size_t i = 0; i < marked; ++i)
        _dotProgressChangers[i]->SetComplete();
    _dotProgressChangers.clear();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
