/*
 * Passes each panel request on to the provider at the moment of the call, so a reference changed
 * there is seen at once, and switches lists of objects on or off.
 */
#include "package/reward_ui/ReusableUIScreenImpl.h"

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::RewardUI {

ReusableUIScreenImpl::ReusableUIScreenImpl(ReusableUIProvider& provider) : _provider(provider) {}

bw::SceneObject* ReusableUIScreenImpl::PanelDiamondNumber() const {
    // The provider can vanish between calls, so it is checked each time. A nullptr result may mean
    // a lost provider or an unset panel.
    const ReusableUIProvider* provider = _provider.Get();
    return provider ? provider->PanelDiamondNumber() : nullptr;
}

bw::SceneObject* ReusableUIScreenImpl::TextLevelNumber() const {
    const ReusableUIProvider* provider = _provider.Get();
    return provider ? provider->TextLevelNumber() : nullptr;
}

bw::SceneObject* ReusableUIScreenImpl::PanelKeysGlobal() const {
    const ReusableUIProvider* provider = _provider.Get();
    return provider ? provider->PanelKeysGlobal() : nullptr;
}

void ReusableUIScreenImpl::ShowObjects(const std::vector<bw::SceneObject*>& showingObjects) {
    for (bw::SceneObject* object : showingObjects) {
        // Skipping null lets callers list the panel getters' results without checking them first.
        if (object) object->SetActive(true);
    }
}

void ReusableUIScreenImpl::HideObjects(const std::vector<bw::SceneObject*>& showingObjects) {
    for (bw::SceneObject* object : showingObjects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace Packages::Scripts::Runtime::RewardUI
