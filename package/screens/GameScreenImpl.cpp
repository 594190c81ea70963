/*
 * Turns the scene objects of the game screen's reference holder into button components on demand,
 * while showing and hiding are left to BaseScreenImpl.
 */
#include "package/screens/GameScreenImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

namespace {

bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

}  // namespace

// The base is built first, so the preset is read through the parameter before _referenceHolder
// exists and before the body can reject the holder.
GameScreenImpl::GameScreenImpl(GameScreenReferenceHolder& referenceHolder,
                               std::shared_ptr<ScreenUtils::ScreenAds> screenAds)
    : BaseScreenImpl(referenceHolder.ScreenPresetGame(), std::move(screenAds)),
      _referenceHolder(referenceHolder) {
    // The Ref is empty when the holder is not a scene component; throwing now keeps the getters
    // from failing later.
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The game screen's reference holder must be a component of a scene object");
}

bw::Button* GameScreenImpl::ButtonPause() const {
    return ButtonOf(_referenceHolder->ButtonPause());
}
bw::Button* GameScreenImpl::ButtonRestart() const {
    return ButtonOf(_referenceHolder->ButtonRestart());
}
bw::Button* GameScreenImpl::ButtonLevelSkip() const {
    return ButtonOf(_referenceHolder->ButtonLevelSkip());
}
bw::SceneObject* GameScreenImpl::ScreenPresetGame() const {
    return _referenceHolder->ScreenPresetGame();
}

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
