/*
 * Picks a reward from the table by holding the use count within its two ends.
 */
#include "package/store/PrizeDiamondsController.h"

#include <cstddef>

#include "package/store/MissingArgumentError.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {

int PrizeDiamondsController::DiamondsToGet(int clicksNumber) {
    if (costs.empty()) {
        const std::string where = HasOwner() ? " on '" + Owner().Name() + "'" : std::string();
        throw MissingArgumentError("PrizeDiamondsController" + where + " has no costs");
    }
    // Must come before the cast, which would turn -1 into a huge index and pay the last entry.
    if (clicksNumber < 0) clicksNumber = 0;
    const auto index = static_cast<std::size_t>(clicksNumber);
    // With costs 5, 10 and 20, count 1 pays 10 and count 7 pays 20.
    return index < costs.size() ? costs[index] : costs.back();
}

}  // namespace Packages::Scripts::Runtime::Store
