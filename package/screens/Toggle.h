#pragma once
// An on/off switch that reports every click and keeps a state the caller can set.

#include "package/screens/ToggleEvent.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class Toggle {
  public:
    virtual ~Toggle() = default;

    // Event ChangedToggle: called on every click with the state the click switches to.
    virtual bw::Subscription SubscribeChangedToggle(ToggleEvent handler) = 0;
    virtual void UnsubscribeChangedToggle(bw::Subscription subscription) = 0;

    virtual bool ActiveState() const = 0;
    virtual void SetActiveState(bool value) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
