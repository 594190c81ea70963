#pragma once
// A save file holds an object of another type than the one asked for.

#include <stdexcept>

namespace Packages::Scripts::Runtime::ScreenUtils {

class InvalidCastError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
