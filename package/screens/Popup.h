#pragma once
// A prompt that may want to be shown (rate-us, an offer); the popup resolver picks one.

namespace Packages::Scripts::Runtime::Screens::Popups {

class Popup {
  public:
    virtual ~Popup() = default;

    // Higher goes first.
    virtual int Priority() const = 0;
    virtual bool ShouldShow() = 0;
    // Another popup goes first this time.
    virtual void Postpone() = 0;
    virtual void Show() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::Popups
