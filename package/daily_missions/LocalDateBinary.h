#pragma once
// How the missions save keeps a moment (a day's `dateStart`): .NET's DateTime binary form,
// a 64-bit value with the 100-nanosecond ticks since 0001-01-01 00:00:00 in its low 62 bits
// and the kind in its top 2 bits. The kind is always Local (binary 10), so stored values are
// negative; the ticks are those of the local wall clock (not shifted to UTC as .NET's own
// ToBinary shifts Local values), since only the local calendar day is read back. Values of
// the other kinds read by their ticks alike.

#include <cstdint>

#include "platform/system/DateTime.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class LocalDateBinary {
  public:
    LocalDateBinary() = delete;

    static std::int64_t ToBinary(const bw::DateTime& local);
    static bw::DateTime FromBinary(std::int64_t binary);
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
