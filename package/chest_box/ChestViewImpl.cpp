/*
 * Runs the opening of one chest along two separate tracks. The constructor ties four animation
 * events to sounds, so these follow the animation itself, while the prize model comes from a timer
 * that OpenChestBox starts together with the animation trigger. Scene objects are held through
 * Refs, and the chest and its animator are looked up again before use, because either may be
 * destroyed between construction, opening and the end of the delay.
 */
#include "package/chest_box/ChestViewImpl.h"

#include <stdexcept>
#include <string>

#include "package/core/ChildObjectsFinder.h"
#include "package/store/Product.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneNode.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

ChestViewImpl::ChestViewImpl(bw::SceneObject& chestObject, std::shared_ptr<Store::Product> chestPrize,
                             Runtime::ScreenUtils::Pending& pending,
                             std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                             std::shared_ptr<ChestBoxSound> chestBoxSound,
                             ChestBoxAnimationEvents& chestBoxAnimationEvents,
                             ChestBoxSettings& chestBoxSettings)
    : _prize(std::move(chestPrize)),
      _pending(pending),
      _chestBoxSettings(chestBoxSettings),
      _chestObject(chestObject),
      _chestAnimator(chestObject.GetComponent<bw::AnimationController>()) {
    if (!_chestAnimator)
        throw std::invalid_argument("The chest box's chest object " + chestObject.Name() +
                                    " has no AnimationController");
    // A Ref built from something that is not a scene component is empty, which is what this check
    // and the next one detect.
    if (!_pending)
        throw std::invalid_argument("The chest box's scheduler must be a component of a scene object");
    if (!_chestBoxSettings)
        throw std::invalid_argument("The chest box's settings must be a component of a scene object");
    if (!_prize) throw std::invalid_argument("The chest box needs a prize");
    if (!audioPlayer || !chestBoxSound)
        throw std::invalid_argument("The chest box needs its sounds and player");

    // The sounds hold their player and clips themselves: the chest may still be animating
    // after the screen's classes are gone.
    auto play = [player = std::move(audioPlayer), sounds = std::move(chestBoxSound)](Sound sound) {
        // Each subscriber gets its own shared copies of the player and the sounds. The clip is
        // looked up when the event fires, not here, so a sound without a clip is fatal only when
        // its moment comes.
        return [player, sounds, sound] { player->PlaySound(sounds->GetAudioClip(sound), 1, false); };
    };
    chestBoxAnimationEvents.OnChestOpened().Subscribe(play(Sound::OpenChest));
    chestBoxAnimationEvents.OnChestFall().Subscribe(play(Sound::FallChest));
    chestBoxAnimationEvents.OnFlashShowed().Subscribe(play(Sound::Flash));
    chestBoxAnimationEvents.OnKeyOpened().Subscribe(play(Sound::Key));
}

void ChestViewImpl::OpenChestBox() {
    // One chest, one prize: a second opening would put a second model in the chest.
    if (_opened) return;
    bw::AnimationController* animator = _chestAnimator.Get();
    if (!animator) {
        bw::Log::Error("The chest box's chest is gone; it cannot be opened");
        return;
    }
    // Set only once the animator is found, so an attempt on a missing chest does not use up the
    // single opening.
    _opened = true;
    animator->SetTrigger(_open);
    // The guard ties the callback to this view, which may be destroyed during the delay. The
    // callback reads _prize through this, and the member keeps the product alive until then.
    _pending->ExecuteInSeconds(PrizeDelay, _lifetime.Guard([this] { SetPrizePanel(_prize); }));
}

// Runs from the timer, so the chest may have gone since the trigger; then there is nothing to hold
// the model and it returns quietly.
void ChestViewImpl::SetPrizePanel(const std::shared_ptr<Store::Product>& prize) {
    bw::SceneObject* chest = _chestObject.Get();
    if (!chest) return;
    if (!prize->Object3D()) {
        bw::Log::Error("The chest box's prize " + prize->Name() + " has no model to show");
        return;
    }
    bw::SceneObject& copy = bw::Instantiate(*prize->Object3D(), *chest);
    bw::SceneNode& node = copy.Node();
    node.SetLocalPosition(prize->Object3DPosition());
    // The whole-number multiplier scales every axis alike: a model scale of 0.5 with a multiplier
    // of 3 gives 1.5, and a multiplier of 0 shrinks the model to nothing.
    node.SetLocalScale(prize->Object3DScale() * static_cast<float>(_chestBoxSettings->MultiplierScale()));
    node.SetRotation(bw::EulerToQuat(prize->Object3DRotation()));
    SetLayerToObject(copy, PrizeLayer);
    _prizeObject = copy;
}

void ChestViewImpl::SetLayerToObject(bw::SceneObject& object3D, std::string_view layerName) {
    const int layer = bw::Layers::NameToLayer(layerName);
    // An unknown name gives a negative index. The objects then keep their layers, and
    // SetPrizePanel still records the copy as shown.
    if (layer < 0) {
        bw::Log::Error("There is no layer named " + std::string(layerName));
        return;
    }
    // The list has to include object3D itself, since nothing else here sets the layer of the top
    // object.
    for (bw::SceneObject* object : Runtime::ScreenUtils::ChildObjectsFinder::FindDeepChildren(object3D))
        object->SetLayer(layer);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
