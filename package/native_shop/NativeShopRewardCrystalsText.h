#pragma once
// Shows the diamonds its case paid, when the text first starts (it sits inside the case's
// crystals picture, which shows once the case has been opened).

#include <string_view>

#include "package/native_shop/NativeShopRewardProductState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardCrystalsText : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardCrystalsText)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardCrystalsText";

    // Editor-set: its case.
    bw::Ref<NativeShopRewardProductState> nativeShopRewardProductState;

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override {
        v("nativeShopRewardProductState", nativeShopRewardProductState);
    }

  private:
    bw::Ref<bw::Text> _currentTextCrystalsCount;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
