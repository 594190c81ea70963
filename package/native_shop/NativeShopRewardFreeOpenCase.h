#pragma once
// The free-open button of a reward case (child of the case; the row is its grandparent).
// Only one case can be opened for free: the first free open hides every other free button.

#include <string_view>

#include "package/native_shop/NativeShopRewardProductState.h"
#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardFreeOpenCase : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardFreeOpenCase)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardFreeOpenCase";

    NativeShopRewardFreeOpenCase() = default;
    NativeShopRewardFreeOpenCase(const NativeShopRewardFreeOpenCase& other) : bw::Behaviour(other) {}

    // The button's click.
    void FreeOpenCase();
    // Analytics hook of a free open; empty because the native shop sends no analytics.
    void SendAnalyticsCrystalFreeCase() {}

    void OnStart() override;
    void Operations(bw::OperationVisitor& v) override {
        v("FreeOpenCase", [this] { FreeOpenCase(); });
    }

  private:
    // The case (parent) and the row (grandparent); also taken at the first use.
    void TakeCase();

    bw::Ref<NativeShopRewardProductState> _nativeShopRewardProductState;
    bw::Ref<NativeShopRewardProductsInfo> _nativeShopRewardProductsInfo;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
