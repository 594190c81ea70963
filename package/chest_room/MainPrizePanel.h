#pragma once
// The display of the chest room's main prize above the chests.

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class MainPrizePanel {
  public:
    virtual ~MainPrizePanel() = default;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
