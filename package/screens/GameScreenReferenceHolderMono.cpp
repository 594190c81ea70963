/*
 * Names the game screen's three button references and its preset to a field visitor, each under
 * its member's own name.
 */
#include "package/screens/GameScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

void GameScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("buttonPause", buttonPause);
    v("buttonRestart", buttonRestart);
    v("buttonLevelSkip", buttonLevelSkip);
    v("screenPresetGame", screenPresetGame);
}

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
