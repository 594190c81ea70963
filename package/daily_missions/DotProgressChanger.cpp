/*
 * Marks a dot as reached; the first call looks up its image and mark, and _found lets later calls
 * reuse them.
 */
#include "package/daily_missions/DotProgressChanger.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void DotProgressChanger::SetComplete() {
    if (!_found) {
        _found = true;
        _currentImage = bw::Ref<bw::Image>(GetComponent<bw::Image>());
        if (Node().ChildCount() > 0) _mark = bw::Ref<bw::SceneObject>(Node().Child(0).Owner());
    }
    _currentImage->color = _completeColor;
    _mark->SetActive(true);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
