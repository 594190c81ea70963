/*
 * Looks up a task name by kind id, reading the element's text at each call.
 */
#include "package/daily_missions/DailyL10n.h"

#include <stdexcept>
#include <string>

namespace Packages::Scripts::Runtime::DailyMissions {

std::string DailyL10n::GetL10NMissionName(int idCurrency) {
    // The negative test comes first because the cast would turn -1 into a huge index. With six
    // elements, 5 is the last accepted id.
    if (idCurrency < 0 || static_cast<std::size_t>(idCurrency) >= _text.size()) {
        throw std::out_of_range("DailyL10n has no text for kind " + std::to_string(idCurrency) + " (it has " +
                                std::to_string(_text.size()) + ")");
    }
    return _text[static_cast<std::size_t>(idCurrency)]->text;
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
