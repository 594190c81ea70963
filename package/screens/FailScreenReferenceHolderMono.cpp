/*
 * Shows the fail screen's four editor-set references to a field visitor, each under the name of
 * its member.
 */
#include "package/screens/FailScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::FailScreen {

void FailScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("imageLevelFailed", imageLevelFailed);
    v("tapToContinueButton", tapToContinueButton);
    v("screenPresetFinal", screenPresetFinal);
}

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
