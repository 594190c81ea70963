/*
 * Gives a field visitor the pause screen's ten element references by name. A reference left out of
 * Fields would still compile but would not be reached by the visitor.
 */
#include "package/screens/PauseScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

void PauseScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("textPause", textPause);
    v("textWantToExit", textWantToExit);
    v("textRestart", textRestart);
    v("buttonRestart", buttonRestart);
    v("buttonContinue", buttonContinue);
    v("buttonContinueNo", buttonContinueNo);
    v("buttonContinueYes", buttonContinueYes);
    v("screenPresetPause", screenPresetPause);
    v("screenPresetRestart", screenPresetRestart);
}

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
