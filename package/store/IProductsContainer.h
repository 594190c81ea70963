#pragma once
// What a catalogue tells its listeners: which product has just been made the active one of
// its type.

#include <cstdint>

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Store {

class IProductsContainer {
  public:
    virtual ~IProductsContainer() = default;

    // Argument: the id of the product made active.
    bw::Event<std::int32_t> OnSetActiveProduct;
};

}  // namespace Packages::Scripts::Runtime::Store
