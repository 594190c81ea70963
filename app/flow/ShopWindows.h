#pragma once
// The screens where diamonds are spent and cosmetics won: the shelf store and the wardrobe
// (from the start screen), and the native shop (from the start screen and after every fourth
// win). Their package behaviours find the catalogue, the diamond wallet and the advert service
// in the scene; the flow shows them and hears when the player closes them.

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/PresetScreen.h"

namespace app {

class ShopWindows {
  public:
    explicit ShopWindows(FlowServices& services);

    void OpenStore(std::function<void()> onClose);
    void OpenStorage(std::function<void()> onClose);
    // `offers`: the offer slots (0) or the reward cases (1).
    void OpenNativeShop(int offers, std::function<void()> onClose);
    bool AnyOpen() const;

    // The native shop comes after every fourth won level.
    static bool NativeShopDue(int levelsWon) { return levelsWon > 0 && levelsWon % 4 == 0; }
    // Which shop comes then: the offers after the 4th, 12th ... win, the reward cases after
    // the 8th, 16th ...
    static int NativeShopKindAfter(int levelsWon) { return (levelsWon / 4) % 2 == 0 ? 1 : 0; }
    // A won level the sale badge counts while the store stays unopened.
    static void CountWin();

  private:
    void Open(PresetScreen& screen, const char* note, std::function<void()> onClose);
    void Close(PresetScreen& screen);

    FlowServices& _services;
    PresetScreen _store;
    PresetScreen _storage;
    PresetScreen _native;
    std::function<void()> _onClose;
    bool _nativeOpened = false;
};

}  // namespace app
