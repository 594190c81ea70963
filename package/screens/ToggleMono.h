#pragma once
// A sliding switch: a click slides the handle to the other side (30 units left of centre
// when off, 30 right when on), shows the background picture of the coming state while it
// moves, and reports the new state at once; the state itself changes when the slide ends.
// Clicks during a slide report the same new state again and start nothing. At start the
// handle jumps to the side of the current state.
//
// Setting ActiveState only sets the state: the handle and picture follow at the next slide.

#include <memory>
#include <string_view>

#include "package/screens/Toggle.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class ToggleMono : public bw::Behaviour, public Toggle {
    BW_COMPONENT(ToggleMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Screens.SettingsScreen.ToggleMono";
    // The handle's horizontal offset: +DeltaXPosition when on, -DeltaXPosition when off.
    static constexpr float DeltaXPosition = 30.0f;
    // Seconds between the steps of a slide.
    static constexpr float StepSeconds = 0.01f;
    // Share of the remaining distance a click's slide covers per step.
    static constexpr float ClickSpeed = 0.3f;

    ToggleMono() = default;
    // A copy starts idle, off and unregistered, with the original's editor-set fields.
    ToggleMono(const ToggleMono& other);

    // Editor-set: the background for on and for off, and the events fired when a slide
    // toward on or toward off starts.
    std::shared_ptr<bw::Sprite> TurnOnColor;
    std::shared_ptr<bw::Sprite> TurnOffColor;
    bw::SceneEvent<> ThenTurnOn;
    bw::SceneEvent<> ThenTurnOff;

    // Editor-set (scene data names them "_handle", "_selfButtonComponent", "_togglePanel").
    bw::UiRect* Handle() const { return _handle.Get(); }
    void SetHandle(bw::UiRect* handle) { _handle = handle; }
    // The button that receives the clicks; the button on the same object when unset.
    bw::Button* SelfButtonComponent() const { return _selfButtonComponent.Get(); }
    void SetSelfButtonComponent(bw::Button* button) { _selfButtonComponent = button; }
    bw::Image* TogglePanel() const { return _togglePanel.Get(); }
    void SetTogglePanel(bw::Image* panel) { _togglePanel = panel; }

    bw::Subscription SubscribeChangedToggle(ToggleEvent handler) override;
    void UnsubscribeChangedToggle(bw::Subscription subscription) override;
    bool ActiveState() const override { return _activeState; }
    void SetActiveState(bool value) override { _activeState = value; }

    // Whether a slide started by a click is running.
    bool IsSliding() const { return _clickCoroutine.IsRunning(); }

    // What a click on the switch's button does.
    void ToggleClicked();

    // Registers ToggleClicked with the button. Throws bw::MissingReferenceError when there is
    // no button to take the clicks.
    void OnEnabled() override;
    void OnStart() override;
    // Takes ToggleClicked off the button again, so that a switch enabled again reacts once per
    // click; a click's slide cut short here ends at once where it was heading.
    void OnDisabled() override;

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine Turn(bool nextState, float speed, bool changeActiveState);
    static bw::Vec2 TargetOf(bool state);
    // Ends a click's slide at once: handle on the target, its picture, the new state.
    void FinishSlide(bool nextState);

    bw::Ref<bw::UiRect> _handle;
    bw::Ref<bw::Button> _selfButtonComponent;
    bw::Ref<bw::Image> _togglePanel;

    bool _activeState = false;
    bw::RoutineHandle _clickCoroutine;
    // Where the running click slide is heading.
    bool _clickTarget = false;
    // The ChangedToggle subscribers: the click reports.
    bw::Event<bool> _changedToggle;
    bw::Ref<bw::Button> _registeredButton;
    bw::Subscription _clickListener = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
