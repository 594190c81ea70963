#pragma once
// Chooses the prize of a chest: a catalogue product the player does not own yet, or the
// product that stands for diamonds when none is left. The choice is made once per chooser.

#include <memory>

namespace Packages::Scripts::Runtime::Store {
class Product;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ProductChanger {
  public:
    virtual ~ProductChanger() = default;

    // The chosen prize; chosen on the first read and kept while it exists.
    virtual std::shared_ptr<Store::Product> Product() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
