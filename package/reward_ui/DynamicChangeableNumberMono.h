#pragma once
// Puts a diamond counter built by the composition root on a scene object, so that behaviours
// which find the counter in the scene (on the object tagged "GlobalDiamonds") reach it with
// GetComponent<DynamicChangeableNumber>(). Every call goes to the counter it carries; using it
// before a counter is set throws bw::MissingReferenceError.
//
//     auto& carrier = counterObject.AddComponent<DynamicChangeableNumberMono>();
//     carrier.SetDynamicChangeableNumber(counter);
//     counterObject.SetTag(std::string(DynamicChangeableNumberMono::GlobalDiamondsTag));

#include <memory>
#include <string_view>

#include "package/reward_ui/DynamicChangeableNumber.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberMono : public bw::Behaviour, public DynamicChangeableNumber {
    BW_COMPONENT(DynamicChangeableNumberMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberMono";
    // The tag of the object that carries the scene's main diamond counter.
    static constexpr std::string_view GlobalDiamondsTag = "GlobalDiamonds";

    const std::shared_ptr<DynamicChangeableNumber>& Counter() const { return _counter; }
    void SetDynamicChangeableNumber(std::shared_ptr<DynamicChangeableNumber> counter) {
        _counter = std::move(counter);
    }

    bw::Vec3 LocalParentPosition() const override;
    bw::SceneNode& ThisTransform() const override;
    void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus) override;

  private:
    DynamicChangeableNumber& Checked() const;

    std::shared_ptr<DynamicChangeableNumber> _counter;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
