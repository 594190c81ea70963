#pragma once
// "VipLevelScreen": the offer of a VIP level between regular levels, with its option cards,
// the claim button (its window closes with an animation) and the no-thanks that skips it;
// and "NoAdsOffer", the popup that pays the no-ads reward with a burst of diamonds and
// closes itself.

namespace app::screens {

struct ScreenContext;

void BuildVip(ScreenContext& context);

}  // namespace app::screens
