#pragma once
// On a reward case's model: the event at the end of its opening animation.

#include <string_view>

#include "package/native_shop/NativeShopRewardProductState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardAnimationEvents : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardAnimationEvents)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardAnimationEvents";

    // Editor-set: its case.
    bw::Ref<NativeShopRewardProductState> nativeShopRewardProductState;

    void CaseOpenFinalEvent() { nativeShopRewardProductState.Checked().UpdateProductState(); }

    void Fields(bw::FieldVisitor& v) override {
        v("nativeShopRewardProductState", nativeShopRewardProductState);
    }
    void Operations(bw::OperationVisitor& v) override {
        v("CaseOpenFinalEvent", [this] { CaseOpenFinalEvent(); });
    }
};

}  // namespace Packages::Scripts::Runtime::NativeShop
