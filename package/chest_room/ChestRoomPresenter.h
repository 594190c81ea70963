#pragma once
// The chest room's logic between the screen and its chests: keys, adverts, prizes.

#include <memory>

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Store {
class Product;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeSetter;
class ChestRoomSound;
class SmallChestView;

class ChestRoomPresenter {
  public:
    virtual ~ChestRoomPresenter() = default;

    // A chest was opened with no key left.
    virtual bw::Event<>& OnKeysAreOut() = 0;
    // The last closed chest was opened.
    virtual bw::Event<>& OnAllChestOpened() = 0;
    virtual std::shared_ptr<Screens::ChestRoom::ChestRoomSound> ChestRoomSound() const = 0;
    // Three keys again; the advert badges go.
    virtual void RestoreKeys() = 0;
    // The prize of the chest being revealed: the visit's main prize at its opening, else the
    // room's diamond product carrying a newly drawn amount.
    virtual std::shared_ptr<Store::Product> GetProduct() = 0;
    // A tap on a chest: spends a key, or offers an advert when none is left.
    virtual void ChesClicked(const std::shared_ptr<SmallChestView>& smallChestView) = 0;
    // A new payout for one chest.
    virtual std::shared_ptr<ChestRoomPrizeSetter> GetPrizeSetter() = 0;
    virtual void Show() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
