#include "package/native_shop/ScreensRewardButtonState.h"

namespace Packages::Scripts::Runtime::NativeShop {

void ScreensRewardButtonState::OnEnabled() {
    _button = GetComponent<bw::Button>();
    StartRoutine(KeepAvailable());
}

void ScreensRewardButtonState::Show(bool available) {
    if (bw::SceneObject* image = adsOffImage.Get()) image->SetActive(!available);
    if (bw::Button* button = _button.Get()) button->interactable = available;
}

bw::Routine ScreensRewardButtonState::KeepAvailable() {
    while (true) {
        // The shipped check blocks the button and at once lets it go again.
        Show(false);
        Show(true);
        co_await bw::Wait::Seconds(StateSeconds);
    }
}

}  // namespace Packages::Scripts::Runtime::NativeShop
