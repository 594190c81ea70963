#pragma once
// A short rumble where the device offers one (a phone's vibration motor, a game controller);
// nothing otherwise.

namespace app {

class Haptics {
  public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool Available() const { return _device != nullptr; }
    // `strength` 0..1 for `milliseconds`.
    void Rumble(float strength, int milliseconds);

  private:
    void* _device = nullptr;
};

}  // namespace app
