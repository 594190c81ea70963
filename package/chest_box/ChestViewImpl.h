#pragma once
// The chest box's chest. Built, it plays the chest's four sounds at the moments its animation
// announces (each once). OpenChestBox fires the animation trigger "Open" and, 1.15 s later
// whatever the animation's length, places a copy of the prize's model inside the chest on the
// "UI" layer. A chest opens once; later calls do nothing.

#include <memory>
#include <string_view>

#include "package/chest_box/ChestBoxAnimationEvents.h"
#include "package/chest_box/ChestBoxSettings.h"
#include "package/chest_box/ChestBoxSound.h"
#include "package/chest_box/ChestView.h"
#include "package/core/AudioPlayer.h"
#include "package/core/Pending.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {
class Product;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestViewImpl final : public ChestView {
  public:
    static constexpr std::string_view OpenTrigger = "Open";
    // Seconds from the opening to the prize's model.
    static constexpr float PrizeDelay = 1.15f;
    static constexpr std::string_view PrizeLayer = "UI";

    // The chest object must carry an AnimationController; the scheduler, the settings and the
    // animation events must be scene components. Throws std::invalid_argument otherwise, or
    // without a prize, a player or sounds.
    ChestViewImpl(bw::SceneObject& chestObject, std::shared_ptr<Store::Product> chestPrize,
                  Runtime::ScreenUtils::Pending& pending,
                  std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                  std::shared_ptr<ChestBoxSound> chestBoxSound,
                  ChestBoxAnimationEvents& chestBoxAnimationEvents, ChestBoxSettings& chestBoxSettings);
    ChestViewImpl(const ChestViewImpl&) = delete;
    ChestViewImpl& operator=(const ChestViewImpl&) = delete;

    void OpenChestBox() override;

    bool IsOpened() const { return _opened; }
    // The copy of the prize's model inside the chest; nullptr until it is shown.
    bw::SceneObject* PrizeObject() const { return _prizeObject.Get(); }

    // Puts `object3D` and every object below it on the layer named `layerName`.
    static void SetLayerToObject(bw::SceneObject& object3D, std::string_view layerName);

  private:
    void SetPrizePanel(const std::shared_ptr<Store::Product>& prize);

    int _open = bw::AnimationController::Hash(OpenTrigger);
    std::shared_ptr<Store::Product> _prize;
    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    bw::Ref<ChestBoxSettings> _chestBoxSettings;
    bw::Ref<bw::SceneObject> _chestObject;
    bw::Ref<bw::AnimationController> _chestAnimator;
    bw::Ref<bw::SceneObject> _prizeObject;
    bool _opened = false;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
