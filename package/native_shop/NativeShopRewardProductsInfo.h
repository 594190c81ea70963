#pragma once
// The row of reward cases: its direct children are the cases. It counts the cases opened in
// this visit and carries the sound player of the prize sound.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardProductState;

class NativeShopRewardProductsInfo : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardProductsInfo)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardProductsInfo";

    NativeShopRewardProductsInfo() = default;
    NativeShopRewardProductsInfo(const NativeShopRewardProductsInfo& other)
        : bw::Behaviour(other), totalCountReceivedProducts(other.totalCountReceivedProducts) {}

    // Editor-visible: cases opened in this visit.
    int totalCountReceivedProducts = 0;

    int TotalCountReceivedProducts() const { return totalCountReceivedProducts; }
    void SetTotalCountReceivedProducts(int value) { totalCountReceivedProducts = value; }
    const std::vector<bw::Ref<bw::SceneObject>>& Cases() const { return _cases; }

    // Hides the free-open button of every case not yet received.
    void DisableFreeButtons();
    // Moves every case on and offers the advert open on every case not yet opened.
    void UpdateReceivedProducts();
    // Lists the direct children as the cases.
    void InitialProductsList();

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    std::vector<NativeShopRewardProductState*> States() const;

    std::vector<bw::Ref<bw::SceneObject>> _cases;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
