#pragma once
// A short vibration through the page's navigator.vibrate, where the browser has it (most
// Android browsers); nothing elsewhere. The settings' haptic switch decides before this is called.

namespace app {

class BrowserHaptics {
  public:
    BrowserHaptics();

    bool Available() const { return _available; }
    // `strength` 0..1 for `milliseconds`; a vibration motor has one strength, so any above 0 is on.
    void Rumble(float strength, int milliseconds);

  private:
    bool _available = false;
};

}  // namespace app
