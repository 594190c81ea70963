/*
 * Lists the consent screen's six element references to a field visitor by name, so that code
 * walking the fields can reach them.
 */
#include "package/screens/GDPRScreenReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

void GDPRScreenReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("panelGDPRWindow", panelGDPRWindow);
    v("textHead", textHead);
    v("textBody", textBody);
    v("buttonPlay", buttonPlay);
    v("screenPresetGDPR", screenPresetGDPR);
}

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
