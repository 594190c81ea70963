/*
 * Gives a visitor the chest's settings by name; the default prize's amount goes under "reward",
 * unlike its getter, RewardForDefaultPrize.
 */
#include "package/chest_box/ChestBoxSettingsMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ChestBoxSettingsMono::Fields(bw::FieldVisitor& v) {
    v("multiplierScale", multiplierScale);
    v("offsetPosition", offsetPosition);
    v("defaultPrizeId", defaultPrizeId);
    v("reward", reward);
    v("specifiedProductId", specifiedProductId);
    v("specifiedGroupId", specifiedGroupId);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
