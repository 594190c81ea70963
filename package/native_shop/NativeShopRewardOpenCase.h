#pragma once
// The advert-open button of a reward case. The scene's advert component calls
// `GetTargetProductCallback` for an ordinary case and `GetTargetLastProductCallback` for the
// case wired as the last one, once the advert has paid out. Each case pays once.

#include <string_view>

#include "package/native_shop/NativeShopRewardProductState.h"
#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardOpenCase : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardOpenCase)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardOpenCase";

    NativeShopRewardOpenCase() = default;
    NativeShopRewardOpenCase(const NativeShopRewardOpenCase& other)
        : bw::Behaviour(other), adsOffImage(other.adsOffImage) {}

    // Editor-set.
    bw::Ref<bw::SceneObject> adsOffImage;

    // The button's click (the advert itself is shown by the scene's advert component).
    void GetTargetProduct();
    void GetTargetProductCallback();
    void GetTargetLastProductCallback();
    // Analytics hooks of the advert opens; empty because the native shop sends no analytics.
    void SendAnalyticsCrystalRewardCase() {}
    void SendAnalyticsItemRewardCase() {}
    void SendAnalyticsNewItemAppliedEvent() {}

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override { v("adsOffImage", adsOffImage); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    // The case (parent), the row (grandparent), the title and the button; also taken at the
    // first use, for a reward that comes before the button's first frame.
    void TakeCase();

    bw::Ref<NativeShopRewardProductState> _nativeShopRewardProductState;
    bw::Ref<NativeShopRewardProductsInfo> _nativeShopRewardProductsInfo;
    bw::Ref<NativeShopRewardProductTitle> _nativeShopRewardProductTitle;
    bw::Ref<bw::Button> _button;
    bool _productReceived = false;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
