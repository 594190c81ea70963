/*
 * Drives one chest through its holder: the constructor hides the outline and logs missing parts,
 * Show switches the model on, and Open fires the trigger and subscribes to the flash event that
 * reveals the prize panel. The animator and badge are looked up once and kept as weak handles,
 * while the other parts are fetched from the holder at each use. The opened flag is only ever set,
 * which keeps the advert badge off from then on.
 */
#include "package/chest_room/SmallChestViewImpl.h"

#include <stdexcept>
#include <string>

#include "package/chest_room/ChestRoomAnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

SmallChestViewImpl::SmallChestViewImpl(SmallChestReferenceHolder& referenceHolder)
    : _referenceHolder(referenceHolder) {
    // The handle comes out empty when the holder is not a scene component. That is refused here
    // because the later methods take an empty handle to mean a destroyed chest and quietly do
    // nothing.
    if (!_referenceHolder)
        throw std::invalid_argument("A small chest's reference holder must be a component of a scene object");
    _animator = referenceHolder.Animator();
    _adsImage = referenceHolder.AdsImage();
    if (bw::Image* outline = referenceHolder.ChestOutLine()) outline->color = _outlineColorDisable;

    const bw::SceneNode* node = referenceHolder.ThisTransform();
    // The name is used only in the log messages, so a holder without a node gets a placeholder
    // instead of failing.
    const std::string name = node ? node->Owner().Name() : std::string("(no object)");
    if (!_animator)
        bw::Log::Error("The small chest " + name + " has no animation controller on its chest model");
    if (!referenceHolder.ChestRoomAnimationEvent())
        bw::Log::Error("The small chest " + name +
                       " has no ChestRoomAnimationEvents on its chest model; it can never reveal a prize");
}

void SmallChestViewImpl::Show() {
    // The chest's object may have gone while the scheduler lives on.
    if (!_referenceHolder) return;
    if (bw::SceneObject* chest = _referenceHolder->ChestObject()) chest->SetActive(true);
}

void SmallChestViewImpl::Open() {
    if (!_referenceHolder) return;
    SmallChestReferenceHolder& holder = *_referenceHolder;
    if (bw::Image* outline = holder.ChestOutLine()) outline->color = _outlineColorActive;
    if (bw::Button* button = holder.ChestButton()) button->interactable = false;
    // Without an animator the chest still counts as opened, with its button locked and badge
    // hidden, but nothing starts the animation.
    if (bw::AnimationController* animator = _animator.Get()) animator->SetTrigger(Open1);
    if (bw::SceneObject* badge = _adsImage.Get()) badge->SetActive(false);
    _isOpened = true;
    if (ChestRoomAnimationEvents* events = holder.ChestRoomAnimationEvent()) {
        // Holds the chest by a weak handle: the panel is shown even when this view is gone.
        bw::Ref<SmallChestReferenceHolder> chest = _referenceHolder;
        events->OnFlashShowed().Subscribe([chest] {
            if (!chest) return;
            if (bw::SceneObject* panel = chest->PanelProduct()) panel->SetActive(true);
        });
    }
}

void SmallChestViewImpl::SetOpenForAds(bool isOpenForAds) {
    // Once the chest is opened the condition is false for either argument, so a late call with
    // true cannot bring the badge back.
    if (bw::SceneObject* badge = _adsImage.Get()) badge->SetActive(isOpenForAds && !_isOpened);
}

void SmallChestViewImpl::ChangeIdleAnimation() {
    bw::SceneObject* chest = _referenceHolder ? _referenceHolder->ChestObject() : nullptr;
    // ActiveSelf is false until Show has switched the model on, so a chest that has not appeared
    // yet gets no move trigger.
    if (!chest || !chest->ActiveSelf()) return;
    bw::AnimationController* animator = _animator.Get();
    if (!animator) return;
    // A draw of 1 or 2 picks the first or second move; anything else, such as 3, lands in the
    // default and plays the third.
    switch (bw::Random::Range(1, 4)) {
        case 1:
            animator->SetTrigger(Move1);
            break;
        case 2:
            animator->SetTrigger(Move2);
            break;
        default:
            animator->SetTrigger(Move3);
            break;
    }
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
