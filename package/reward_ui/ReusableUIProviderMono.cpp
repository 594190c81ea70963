/*
 * Shows the four editor-set references to a field visitor, each under the name of its member.
 */
#include "package/reward_ui/ReusableUIProviderMono.h"

namespace Packages::Scripts::Runtime::RewardUI {

void ReusableUIProviderMono::Fields(bw::FieldVisitor& v) {
    v("panelDiamondNumber", panelDiamondNumber);
    v("textLevelNumber", textLevelNumber);
    v("panelKeysGlobal", panelKeysGlobal);
    v("textDiamondsNumber", textDiamondsNumber);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
