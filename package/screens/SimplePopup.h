#pragma once
// A popup that never shows: a placeholder in a resolver's list.

#include "package/screens/Popup.h"

namespace Packages::Scripts::Runtime::Screens::Popups {

class SimplePopup final : public Popup {
  public:
    int Priority() const override { return -1; }
    bool ShouldShow() override { return false; }
    void Postpone() override {}
    void Show() override {}
};

}  // namespace Packages::Scripts::Runtime::Screens::Popups
