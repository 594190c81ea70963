/*
 * Hands the settings screen's thirteen references to a field visitor, each under its own key.
 */
#include "package/screens/SettingsScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

// A reference added to the class needs a line here too, or the visitor does not see it. Existing
// scene data depends on the spelling of the keys.
void SettingsScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("panelSettingsWindow", panelSettingsWindow);
    v("textSettings", textSettings);
    v("imageSound", imageSound);
    v("textSound", textSound);
    v("imageHaptic", imageHaptic);
    v("textHaptic", textHaptic);
    v("toggleSound", toggleSound);
    v("toggleHaptic", toggleHaptic);
    v("buttonRestore", buttonRestore);
    v("buttonGDPR", buttonGDPR);
    v("buttonClose", buttonClose);
    v("screenPresetSettings", screenPresetSettings);
}

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
