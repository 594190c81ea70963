#pragma once
// The chest room's small chests: their appearance, their opening and their advert badges.

#include <memory>

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class SmallChestView;

class ChestRoomView {
  public:
    virtual ~ChestRoomView() = default;

    virtual bool IsAllChestOpened() const = 0;
    // Opens a closed chest; at its flash the prize is placed on it and paid out. An opened
    // chest ignores it.
    virtual void OpenChest(const std::shared_ptr<SmallChestView>& smallChestView) = 0;
    // Shows or hides the advert badge of every closed chest.
    virtual void SetOpenForAds(bool isOpenForAds) = 0;
    // Shows the chests 0.1 s apart in order and keeps them idling.
    virtual void ShowChests() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
