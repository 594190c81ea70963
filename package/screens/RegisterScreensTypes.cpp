/*
 * Adds the screens' scene components to a component registry, each under the string in its own
 * TypeName, which keeps the name beside the class it belongs to.
 */
#include "package/screens/RegisterScreensTypes.h"

#include <string>

#include "package/screens/FailScreenReferenceHolderMono.h"
#include "package/screens/FakeLoading.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/PauseScreenReferenceHolderMono.h"
#include "package/screens/ProgressBar.h"
#include "package/screens/RichTextLinkHandlerMono.h"
#include "package/screens/SettingsScreenReferenceHolderMono.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "package/screens/ToggleMono.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Screens {

namespace {

// A type without a TypeName member fails to compile here. The string_view is turned into a
// std::string explicitly, as that conversion is not implicit.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

// A new screen component needs a line here besides its own TypeName, or this function will not add
// it to the registry.
void RegisterScreensTypes(bw::ComponentRegistry& registry) {
    Add<StartScreen::StartScreenReferenceHolderMono>(registry);
    Add<GameScreen::GameScreenReferenceHolderMono>(registry);
    // ProgressBar is registered as a component of its own; the game screen's reference holder has
    // no field for it.
    Add<GameScreen::ProgressBar>(registry);
    Add<PauseScreen::PauseScreenReferenceHolderMono>(registry);
    Add<FailScreen::FailScreenReferenceHolderMono>(registry);
    Add<FinalScreen::FinalScreenReferenceHolderMono>(registry);
    Add<SettingsScreen::SettingsScreenReferenceHolderMono>(registry);
    Add<SettingsScreen::ToggleMono>(registry);
    Add<LoadingScreen::FakeLoading>(registry);
    Add<GDPRScreen::GDPRScreenReferenceHolderMono>(registry);
    Add<GDPRScreen::RichTextLinkHandlerMono>(registry);
}

}  // namespace Packages::Scripts::Runtime::Screens
