#pragma once
// Picks the one popup to show next.

#include <memory>

#include "package/screens/Popup.h"

namespace Packages::Scripts::Runtime::Screens::Popups {

class PopupResolver {
  public:
    virtual ~PopupResolver() = default;

    // The popup to show, or nullptr when none wants to. It only selects: the caller calls
    // Show() on the result.
    virtual std::shared_ptr<Popup> Next() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::Popups
