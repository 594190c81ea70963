#pragma once
// What a chest can award: the products it may pick (by id or by group), the product that
// stands for diamonds when none is left and its amount, and how prize models are placed.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSettings {
  public:
    virtual ~ChestBoxSettings() = default;

    // Factor applied to a prize model's scale inside the chest.
    virtual int MultiplierScale() const = 0;
    virtual void SetMultiplierScale(int value) = 0;
    // Where the chest room places its prize models; not read by the chest box.
    virtual bw::Vec3 OffsetPosition() const = 0;
    virtual void SetOffsetPosition(bw::Vec3 value) = 0;
    // Id of the catalogue product that stands for diamonds when no product is left.
    virtual int DefaultPrizeId() const = 0;
    virtual void SetDefaultPrizeId(int value) = 0;
    // Diamonds given by that default prize.
    virtual int RewardForDefaultPrize() const = 0;
    virtual void SetRewardForDefaultPrize(int value) = 0;
    // Product ids that may be won, tried in catalogue order.
    virtual const std::vector<int>& SpecifiedProductId() const = 0;
    // Product groups that may be won, tried in list order.
    virtual const std::vector<std::string>& SpecifiedGroupId() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
