/*
 * Ties the Store interface to one concrete opener, so callers need not know GooglePlayStore; they
 * own the result.
 */
#include "package/screens/StoreFactory.h"

#include "package/screens/GooglePlayStore.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

std::unique_ptr<Store> StoreFactory::CreateStore(const std::string&) {
    return std::make_unique<GooglePlayStore>();
}

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
