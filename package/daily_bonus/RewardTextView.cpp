/*
 * Shows a reward through editor-set references, which are used without a check and so must be set
 * before a show or count call.
 */
#include "package/daily_bonus/RewardTextView.h"

#include <string>

namespace Packages::Scripts::Runtime::DailyBonus {

void RewardTextView::ShowDefaultRewardPanel() {
    defaultRewardPanel->SetActive(true);
}

void RewardTextView::ShowFinalRewardPanel() {
    finalRewardPanel->SetActive(true);
}

// Replaces the whole text: 50 gives "+50" and 0 gives "+0".
void RewardTextView::SetRewardCrystals(int crystals) {
    RewardCrystalsCount().text = "+" + std::to_string(crystals);
}

void RewardTextView::Fields(bw::FieldVisitor& v) {
    v("rewardCrystalsCount", rewardCrystalsCount);
    v("defaultRewardPanel", defaultRewardPanel);
    v("finalRewardPanel", finalRewardPanel);
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
