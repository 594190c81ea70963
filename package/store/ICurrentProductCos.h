#pragma once
// A custom price curve for one product group, put on the group's cost-controller object in
// place of the start + step × purchases formula.

namespace Packages::Scripts::Runtime::Store {

class ICurrentProductCos {
  public:
    virtual ~ICurrentProductCos() = default;

    // The price of the group's next product, given the group's stored purchase step.
    virtual int GetCurrentCost(int step) = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
