/*
 * Runs the store, the wardrobe and the native shop as three screens of which one is open at a
 * time. They share a single _onClose, so AnyOpen guards each way in: a second opening would
 * replace the callback of the first. Close hides the given screen and runs that callback.
 */
#include "app/flow/ShopWindows.h"

#include "app/flow/GameContext.h"
#include "app/flow/PlayerLook.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/store/SaleImageView.h"
#include "platform/ui/Text.h"

namespace app {

ShopWindows::ShopWindows(FlowServices& services)
    : _services(services),
      _store(services.screens.shop.root, services.screens.shop.preset),
      _storage(services.screens.storage.root, services.screens.storage.preset),
      _native(services.screens.nativeShop.root, services.screens.nativeShop.preset) {
    OnClick(services.screens.shop.buttonClose.Get(), [this] { Close(_store); });
    OnClick(services.screens.storage.buttonClose.Get(), [this] { Close(_storage); });
    OnClick(services.screens.nativeShop.buttonClose.Get(), [this] { Close(_native); });
}

void ShopWindows::CountWin() {
    Packages::Scripts::Runtime::Store::SaleImageView::CountCompletedLevel();
}

bool ShopWindows::AnyOpen() const {
    return _store.Shown() || _storage.Shown() || _native.Shown();
}

void ShopWindows::OpenStore(std::function<void()> onClose) {
    Open(_store, "store", std::move(onClose));
}

void ShopWindows::OpenStorage(std::function<void()> onClose) {
    // Open checks this too; checking here first keeps a refused opening from rebuilding the
    // preview source.
    if (!_storage.Exists() || AnyOpen()) return;
    // The wardrobe's preview copies the player as it looks now.
    if (bw::SceneObject* root = _services.screens.storage.root.Get())
        PlayerLook::RefreshPreviewSource(*root->GetScene());
    Open(_storage, "storage", std::move(onClose));
}

void ShopWindows::Open(PresetScreen& screen, const char* note, std::function<void()> onClose) {
    if (!screen.Exists() || AnyOpen()) return;
    _onClose = std::move(onClose);
    screen.Show();
    _services.Note(note);
    // The captured reference outlives this call because the screens passed in are members of this
    // object.
    if (_services.context.autoplay) _services.After(1.5f, [this, &screen] { Close(screen); });
}

void ShopWindows::OpenNativeShop(int offers, std::function<void()> onClose) {
    auto* shop = _services.screens.nativeShop.shop.Get();
    if (!_native.Exists() || !shop || AnyOpen()) {
        // Calls back at once when nothing can open, so a caller that waits for the shop goes on.
        if (onClose) onClose();
        return;
    }
    _onClose = std::move(onClose);
    _native.Show();
    // The shop fills its slots once per load of the scene.
    if (!_nativeOpened) {
        _nativeOpened = true;
        shop->OpenNativeShop(offers);
        shop->UpdateLastShopSegmentData(offers);
        if (bw::Text* title = _services.screens.nativeShop.title.Get()) {
            title->text = offers == 0 ? "Special offers" : "Reward cases";
        }
    }
    _services.Note(offers == 0 ? "native shop" : "reward cases");
    if (_services.context.autoplay) _services.After(1.5f, [this] { Close(_native); });
}

void ShopWindows::Close(PresetScreen& screen) {
    // The autoplay timer may come after the player's click; the hidden screen then stops the
    // callback from running again.
    if (!screen.Shown()) return;
    screen.Hide();
    // Moved out before the call, so the callback may open another shop window and store a new one.
    if (auto done = std::move(_onClose)) done();
}

}  // namespace app
