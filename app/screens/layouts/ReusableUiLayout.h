#pragma once
// "ReusableUI": the panels every screen shares (the diamond counter top right, the level
// label top centre, the keys panel top left), switched on and off by the screens' presets,
// and the always-on objects behind them: the "GlobalDiamonds" carrier of the counter and the
// wallet, and the reward services (diamond picture, flight sounds, flight manager carrier).

namespace app::screens {

struct ScreenContext;

void BuildReusableUi(ScreenContext& context);

}  // namespace app::screens
