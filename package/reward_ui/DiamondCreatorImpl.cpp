#include "package/reward_ui/DiamondCreatorImpl.h"

#include "package/reward_ui/FlyingDiamond.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::RewardUI {

DiamondCreatorImpl::DiamondCreatorImpl(std::shared_ptr<bw::Sprite> spriteDiamond)
    : _spriteDiamond(std::move(spriteDiamond)) {}

bw::SceneObject& DiamondCreatorImpl::CreateDiamond(bw::SceneNode& parent) {
    // The image draws itself on the canvas: no separate renderer component is needed.
    bw::UiRect& rect = bw::UiRect::Create(GetLastParent(parent).Owner(), DiamondName);
    bw::SceneObject& diamond = rect.Owner();
    bw::Image& image = diamond.AddComponent<bw::Image>();
    image.sprite = _spriteDiamond;
    image.preserveAspect = true;
    // Diamonds fly over everything; they must not catch the taps meant for the buttons below.
    image.raycastTarget = false;
    FlyingDiamond& flyingDiamond = diamond.AddComponent<FlyingDiamond>();
    flyingDiamond.startSize = {0.7f, 1.0f};
    return diamond;
}

bw::SceneNode& DiamondCreatorImpl::GetLastParent(bw::SceneNode& parent) {
    bw::SceneNode* last = &parent;
    for (bw::SceneNode* node = &parent; node; node = node->Parent()) {
        const bw::SceneObject& object = node->Owner();
        if (!object.ActiveSelf() || !object.GetComponent<bw::UiRect>()) break;
        last = node;
    }
    return *last;
}

}  // namespace Packages::Scripts::Runtime::RewardUI
