#pragma once
// Makes outside text safe to put into one part of a web address: every byte but the
// unreserved letters, digits and "-._~" becomes "%XX", so the text cannot add a path step,
// a query key or a fragment to the address it is put into.

#include <string>
#include <string_view>

namespace Packages::Scripts::Runtime::Screens::RateUs {

class PercentEncoding {
  public:
    static std::string Encode(std::string_view text);
};

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
