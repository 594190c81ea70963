#pragma once
// A small chest over its reference holder. Built closed, with its outline invisible.

#include <string_view>

#include "package/chest_room/SmallChestReferenceHolder.h"
#include "package/chest_room/SmallChestView.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class SmallChestViewImpl final : public SmallChestView {
  public:
    static constexpr std::string_view MoveTrigger1 = "Move1";
    static constexpr std::string_view MoveTrigger2 = "Move2";
    static constexpr std::string_view MoveTrigger3 = "Move3";
    static constexpr std::string_view OpenTrigger = "Open";
    static constexpr int Move1 = bw::AnimationController::Hash(MoveTrigger1);
    static constexpr int Move2 = bw::AnimationController::Hash(MoveTrigger2);
    static constexpr int Move3 = bw::AnimationController::Hash(MoveTrigger3);
    static constexpr int Open1 = bw::AnimationController::Hash(OpenTrigger);

    // The holder must be a scene component (normally SmallChestReferenceHolderMono). A chest
    // model without an animation controller or animation events is logged: it cannot move,
    // and it never reveals a prize.
    explicit SmallChestViewImpl(SmallChestReferenceHolder& referenceHolder);

    SmallChestReferenceHolder& ReferenceHolder() const override { return _referenceHolder.Checked(); }
    bool IsOpened() const override { return _isOpened; }
    void Show() override;
    void Open() override;
    void SetOpenForAds(bool isOpenForAds) override;
    void ChangeIdleAnimation() override;

  private:
    bw::Ref<SmallChestReferenceHolder> _referenceHolder;
    bw::Ref<bw::AnimationController> _animator;
    bw::Ref<bw::SceneObject> _adsImage;
    bw::Color _outlineColorActive{1, 1, 1, 1};
    bw::Color _outlineColorDisable{1, 1, 1, 0};
    bool _isOpened = false;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
