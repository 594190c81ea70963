#pragma once
// Local date and time. The game asks the active clock; tests and `--clock` put a fixed or
// offset clock in place of the system's (Platform::Provide<Clock>).

#include "platform/system/DateTime.h"

namespace bw {

class Clock {
  public:
    // Leaves every platform context that holds it.
    virtual ~Clock();
    virtual DateTime Now() const = 0;

    // The clock the game reads: the current context's, else the system clock.
    static Clock& Active();
};

// The machine's local time.
class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

// Stands still until told to move: for tests.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now) : _now(now) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

  private:
    DateTime _now;
};

// Starts at a chosen moment and runs on with the system clock.
class OffsetClock final : public Clock {
  public:
    explicit OffsetClock(DateTime start);
    DateTime Now() const override;

  private:
    double _offsetSeconds;
};

}  // namespace bw
