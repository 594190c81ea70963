#pragma once
// A catalogue whose editor-set lists do not fit together (a per-product or per-group list
// shorter than the products or groups it runs parallel to, an empty product entry, a cost
// controller without a price curve). The operation that meets it is abandoned before it
// writes anything; when it runs in a lifecycle hook the engine logs it and goes on.

#include <stdexcept>

namespace Packages::Scripts::Runtime::Store {

class ProductsContainerError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

}  // namespace Packages::Scripts::Runtime::Store
