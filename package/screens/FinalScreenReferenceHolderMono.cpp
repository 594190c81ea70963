/*
 * Hands the eleven element references to the engine's field visitor, each under its scene data
 * name.
 */
#include "package/screens/FinalScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

// The names are string literals, so renaming a member leaves its visited name unchanged; a new
// reference needs its own line here.
void FinalScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("diamondResult", diamondResult);
    v("levelCompleted", levelCompleted);
    v("buttonNoThanks", buttonNoThanks);
    v("buttonGetX", buttonGetX);
    v("buttonNextLevel", buttonNextLevel);
    v("buttonRestart", buttonRestart);
    v("panelChestBoxProgress", panelChestBoxProgress);
    v("screenPresetFinalMain", screenPresetFinalMain);
    v("screenPresetFinalRewardedShown", screenPresetFinalRewardedShown);
    v("screenPresetFinalNextClicked", screenPresetFinalNextClicked);
}

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
