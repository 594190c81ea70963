#pragma once
// The choose button of a storage cell (two levels below the cell). Choosing equips the
// cell's product: its SelectedEvent is raised, the catalogue makes it the active one of its
// type, the character preview is rebuilt and every cell of the grid refreshes its look.

#include <string_view>

#include "package/native_shop/ShopStorageProductModel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageProductChoose : public bw::Behaviour {
    BW_COMPONENT(ShopStorageProductChoose)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageProductChoose";

    ShopStorageProductChoose() = default;
    ShopStorageProductChoose(const ShopStorageProductChoose& other) : bw::Behaviour(other) {}

    // Called by the scene when the choose button is used.
    void ChooseCurrentProductCallback();

    void OnStart() override;
    void Operations(bw::OperationVisitor& v) override {
        v("ChooseCurrentProductCallback", [this] { ChooseCurrentProductCallback(); });
    }

  private:
    void TakeCell();

    bw::Ref<ShopStorageProductModel> _shopStorageProductModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
