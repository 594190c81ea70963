#pragma once
// Makes the store opener for the rate-us prompt.

#include <memory>
#include <string>

#include "package/screens/Store.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

class StoreFactory {
  public:
    // A new GooglePlayStore; `id` is not used by it (AppStore takes the other store's id).
    static std::unique_ptr<Store> CreateStore(const std::string& id);
};

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
