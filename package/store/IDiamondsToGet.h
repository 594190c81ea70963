#pragma once
// How many diamonds a rewarded use pays, by the number of uses made before it.

namespace Packages::Scripts::Runtime::Store {

class IDiamondsToGet {
  public:
    virtual ~IDiamondsToGet() = default;

    // The diamonds paid for use number `clicksNumber` (0 for the first use).
    virtual int DiamondsToGet(int clicksNumber) = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
