#pragma once
// Shows the best prize of the reward cases (the title panel's product) under its own object,
// each time it is switched on.

#include <memory>
#include <string_view>

#include "package/store/Product.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardProductObject : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardProductObject)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardProductObject";

    NativeShopRewardProductObject() = default;
    NativeShopRewardProductObject(const NativeShopRewardProductObject& other) : bw::Behaviour(other) {}

    const std::shared_ptr<Store::Product>& CurrentProduct() const { return _currentProduct; }
    bw::SceneObject* ShownModel() const { return _shownModel.Get(); }

    // Replaces the model shown before.
    void OnEnabled() override;

  private:
    std::shared_ptr<Store::Product> _currentProduct;
    bw::Ref<bw::SceneObject> _shownModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
