#pragma once
// A store or shop behaviour misses a piece of the scene it cannot work without (its product,
// the catalogue, a named child, the diamond counter). Raised from a lifecycle hook, the
// engine logs it and that object's step stops; the rest of the screen goes on.

#include <stdexcept>

namespace Packages::Scripts::Runtime::Store {

class MissingArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Packages::Scripts::Runtime::Store
