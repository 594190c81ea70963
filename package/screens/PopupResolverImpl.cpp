/*
 * Chooses one popup per call by asking all of them, ordering the willing ones by priority and
 * postponing the rest.
 */
#include "package/screens/PopupResolverImpl.h"

#include <algorithm>
#include <stdexcept>

namespace Packages::Scripts::Runtime::Screens::Popups {

PopupResolverImpl::PopupResolverImpl(const std::vector<std::shared_ptr<Popup>>& popup) : _popups(popup) {
    for (const auto& entry : _popups) {
        // Next calls through each entry without checking it.
        if (!entry) throw std::invalid_argument("The popup resolver was given an empty popup");
    }
}

std::shared_ptr<Popup> PopupResolverImpl::Next() {
    std::vector<std::shared_ptr<Popup>> candidates;
    for (const auto& popup : _popups) {
        if (popup->ShouldShow()) candidates.push_back(popup);
    }
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    // Stable, so popups of equal priority keep their constructor order: priorities 1, 5, 5 put the
    // first 5 in front and postpone the other two.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    for (std::size_t i = 1; i < candidates.size(); ++i)
        candidates[i]->Postpone();
    return candidates.front();
}

}  // namespace Packages::Scripts::Runtime::Screens::Popups
