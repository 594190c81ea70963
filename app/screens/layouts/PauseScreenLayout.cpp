/*
 * Builds one window that serves two steps: the pause menu and the question asked before a restart.
 * BuildPauseScreen puts the ribbons, text and buttons of both steps into the same window, where
 * they overlap, and two presets decide which of them show. Every overlapping part is therefore
 * listed in the elements, and each preset ends by hiding what it did not name. The holder receives
 * the buttons, texts and presets, so the code that reacts to them can switch between the steps.
 */
#include "app/screens/layouts/PauseScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace PauseScreen = Packages::Scripts::Runtime::Screens::PauseScreen;

void BuildPauseScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Pause));
    auto& holder = screen.AddComponent<PauseScreen::PauseScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.6f);
    UiNode window = ScreenKit::Window(screen, "PanelPauseWindow", ScreenKit::Centre, {0, 20}, {820, 640});
    context.FitWindow(window);

    UiNode textPause =
        ScreenKit::Ribbon(window, "TextPause", "Paused", Palette::Secondary, ScreenKit::Top, {0, 0}, 560);
    // Takes exactly the place of the "Paused" ribbon, so the two must never show together.
    UiNode textWantToExit =
        ScreenKit::Ribbon(window, "TextWantToExit", "Restart?", Palette::Danger, ScreenKit::Top, {0, 0}, 560);
    UiNode textRestart =
        ScreenKit::Label(window, "TextRestart", "Start this level again? This race will be lost.",
                         TextSize::Body, ScreenKit::Centre, {0, 70}, {660, 200}, Palette::Ink);

    // Continue and restart are stacked with centres 210 apart; at a height of 170 that leaves 40
    // units between them.
    UiNode buttonContinue =
        ScreenKit::ActionButton(window, "ButtonContinue", "Continue", ButtonStyle::Primary, ScreenKit::Centre,
                                {0, 40}, {600, 170}, true, bw::UiShape::Play);
    UiNode buttonRestart =
        ScreenKit::ActionButton(window, "ButtonRestart", "Restart", ButtonStyle::Danger, ScreenKit::Centre,
                                {0, -170}, {600, 170}, true, bw::UiShape::Ring);
    // The ring becomes the restart sign: an arrow head on its rim.
    if (bw::SceneNode* icon = buttonRestart.Object().Node().Find("Icon")) {
        ScreenKit::Place(icon->Owner(), "Head", ScreenKit::Centre, {30, 36}, {44, 44})
            .Icon(bw::UiShape::Play);
    }

    // Yes and no stand 165 units either side of the centre, 30 apart, on nearly the same height as
    // the restart button of the first step.
    UiNode buttonYes =
        ScreenKit::ActionButton(window, "ButtonContinueYes", "Yes", ButtonStyle::Danger, ScreenKit::Centre,
                                {-165, -165}, {300, 160}, true, bw::UiShape::Check);
    UiNode buttonNo =
        ScreenKit::ActionButton(window, "ButtonContinueNo", "No", ButtonStyle::Secondary, ScreenKit::Centre,
                                {165, -165}, {300, 160}, true, bw::UiShape::Cross);

    // The full list of parts for both steps. A new part left out of it would stay visible when the
    // presets change over.
    std::vector<bw::SceneObject*> elements{&backdrop,
                                           &window.Object(),
                                           &textPause.Object(),
                                           &textWantToExit.Object(),
                                           &textRestart.Object(),
                                           &buttonContinue.Object(),
                                           &buttonRestart.Object(),
                                           &buttonYes.Object(),
                                           &buttonNo.Object()};

    PresetBuilder pausePreset(screen, "ScreenPresetPause");
    // The window's children travel with it, so the buttons' short slides come on top of its long
    // drop from the preset's offset.
    pausePreset.Variant(true)
        .Show(backdrop)
        .SlideIn(window, 0.0f, {0, -1500})
        .Show(textPause, 0.1f)
        .SlideIn(buttonContinue, 0.15f, {0, -120})
        .SlideIn(buttonRestart, 0.2f, {0, -120})
        .HideRest(elements);

    PresetBuilder restartPreset(screen, "ScreenPresetRestart");
    // The backdrop and the window are shown without a slide here, so moving on from the pause step
    // changes only the contents of the window.
    restartPreset.Variant(true)
        .Show(backdrop)
        .Show(window)
        .Show(textWantToExit)
        .SlideIn(textRestart, 0.05f, {0, -80})
        .SlideIn(buttonYes, 0.1f, {-200, 0})
        .SlideIn(buttonNo, 0.15f, {200, 0})
        .HideRest(elements);

    holder.darkBackground = backdrop;
    holder.textPause = textPause.Object();
    holder.textWantToExit = textWantToExit.Object();
    holder.textRestart = textRestart.Object();
    holder.buttonRestart = buttonRestart.Object();
    holder.buttonContinue = buttonContinue.Object();
    // The field names follow the question and not the first step's continue button: no and yes
    // here are the answers to "Restart?".
    holder.buttonContinueNo = buttonNo.Object();
    holder.buttonContinueYes = buttonYes.Object();
    holder.screenPresetPause = pausePreset.Object();
    holder.screenPresetRestart = restartPreset.Object();

    context.set.pause.root = screen;
    context.set.pause.holder = holder;
}

}  // namespace app::screens
