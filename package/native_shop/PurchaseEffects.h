#pragma once
// The portal effect played when the shop unlocks a product: the scene object
// "MidPointDefaultStore" has its animation controller reset and its trigger
// "StartPortalEffect" fired, and any particle effects on it or below start again.

#include <string_view>

namespace bw {
class Scene;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {

class PurchaseEffects {
  public:
    PurchaseEffects() = delete;

    static constexpr std::string_view ObjectName = "MidPointDefaultStore";
    static constexpr std::string_view Trigger = "StartPortalEffect";

    // A scene without the effect object logs an error: the purchase it decorates goes on.
    static void Begin(const bw::Scene& scene);
};

}  // namespace Packages::Scripts::Runtime::NativeShop
