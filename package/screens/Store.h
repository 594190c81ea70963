#pragma once
// Opens this app's page in a platform's app store, for the rate-us prompt.

#include "platform/core/Routine.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

class Store {
  public:
    virtual ~Store() = default;

    // A routine that opens the page; the caller runs it (for example as a timed routine of a
    // screen) and records IsRateUsClicked as it sees fit. The routine keeps what it needs, so
    // the opener may go before it runs.
    virtual bw::Routine OpenAppPage() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
