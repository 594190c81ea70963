#pragma once
// A button that can only be pressed once a rewarded advert is ready.

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class AdsButton {
  public:
    virtual ~AdsButton() = default;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
