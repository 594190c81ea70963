#pragma once
// The chest of the chest box: opening plays its animation with its sounds, then its prize's
// model appears inside it.

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestView {
  public:
    virtual ~ChestView() = default;

    virtual void OpenChestBox() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
