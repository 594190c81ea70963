/*
 * Shows the start screen's seven references to a field visitor under fixed keys.
 */
#include "package/screens/StartScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::StartScreen {

// Each reference of the class needs its line here, or the visitor passes it by.
void StartScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("buttonStartGame", buttonStartGame);
    v("buttonDailyMissions", buttonDailyMissions);
    v("buttonVipShop", buttonVipShop);
    v("buttonSettings", buttonSettings);
    v("startGuide", startGuide);
    v("screenPresetStartScreen", screenPresetStartScreen);
}

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
