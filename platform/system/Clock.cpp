/*
 * Reads the machine's local time and picks the clock that callers get; OffsetClock builds on
 * SystemClock by adding a fixed difference to each reading.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/Platform.h"

namespace bw {

Clock::~Clock() {
    Platform::Withdraw(this);
}

Clock& Clock::Active() {
    if (Clock* active = Platform::Current().Service<Clock>()) return *active;
    static SystemClock system;
    return system;
}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same reading as the seconds, so the two parts belong to one moment.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, static_cast<int>(millis));
}

// Started at 10:00 while the system says 08:00, it keeps 7200 seconds.
OffsetClock::OffsetClock(DateTime start) : _offsetSeconds(start.SecondsSince(SystemClock().Now())) {}

DateTime OffsetClock::Now() const {
    return SystemClock().Now().AddSeconds(_offsetSeconds);
}

}  // namespace bw
