/*
 * Finds its text element on the first update, keeps the reference and rewrites the text on each
 * call.
 */
#include "package/daily_missions/TextProgressPanel.h"

#include <fmt/format.h>

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void TextProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    if (!_text) _text = bw::Ref<bw::Text>(Owner().GetComponentInChildren<bw::Text>(true));
    // A progress of 2 out of 5 shows as "2/5".
    _text->text = fmt::format(fmt::runtime(Format), currentProgress, fullProgress);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
