#include "package/screens/ToggleMono.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

ToggleMono::ToggleMono(const ToggleMono& other)
    : bw::Behaviour(other),
      TurnOnColor(other.TurnOnColor),
      TurnOffColor(other.TurnOffColor),
      ThenTurnOn(other.ThenTurnOn),
      ThenTurnOff(other.ThenTurnOff),
      _handle(other._handle),
      _selfButtonComponent(other._selfButtonComponent),
      _togglePanel(other._togglePanel) {}

bw::Subscription ToggleMono::SubscribeChangedToggle(ToggleEvent handler) {
    return _changedToggle.Subscribe(std::move(handler));
}

void ToggleMono::UnsubscribeChangedToggle(bw::Subscription subscription) {
    _changedToggle.Unsubscribe(subscription);
}

void ToggleMono::OnEnabled() {
    if (!_selfButtonComponent) _selfButtonComponent = Owner().GetComponent<bw::Button>();
    if (!_selfButtonComponent)
        throw bw::MissingReferenceError("The switch " + Owner().Name() +
                                        " has no button to take its clicks: set _selfButtonComponent or "
                                        "add a button to its object");
    _registeredButton = _selfButtonComponent;
    // The listener holds a weak handle, so a button that outlives this switch calls nothing.
    _clickListener = _registeredButton->onClick.AddListener([self = bw::Ref<ToggleMono>(this)] {
        if (ToggleMono* toggle = self.Get()) toggle->ToggleClicked();
    });
}

void ToggleMono::OnStart() {
    if (!IsSliding()) StartRoutine(Turn(_activeState, 1.0f, false));
}

void ToggleMono::OnDisabled() {
    if (bw::Button* button = _registeredButton.Get()) button->onClick.RemoveListener(_clickListener);
    _registeredButton.Reset();
    _clickListener = 0;
    // The click was reported with its new state already; the switch must not stay behind it.
    if (IsSliding()) FinishSlide(_clickTarget);
}

void ToggleMono::ToggleClicked() {
    // The new state is taken before the slide starts: a slide that has nowhere to go ends
    // (and changes the state) within StartRoutine.
    const bool newState = !_activeState;
    if (!IsSliding()) {
        _clickTarget = newState;
        _clickCoroutine = StartRoutine(Turn(newState, ClickSpeed, true));
    }
    if (_changedToggle.HasSubscribers()) _changedToggle.Invoke(newState);
}

bw::Routine ToggleMono::Turn(bool nextState, float speed, bool changeActiveState) {
    const bw::Vec2 target = TargetOf(nextState);
    if (nextState) {
        ThenTurnOn.Invoke();
    } else {
        ThenTurnOff.Invoke();
    }
    const float fraction = std::clamp(speed, 0.0f, 1.0f);
    while (glm::distance(_handle->AnchoredPosition(), target) > 1.0f) {
        co_await bw::Wait::Seconds(StepSeconds);
        const bw::Vec2 position = _handle->AnchoredPosition();
        _handle->SetAnchoredPosition(position + (target - position) * fraction);
        _togglePanel->sprite = nextState ? TurnOnColor : TurnOffColor;
    }
    // Only a click's slide owns the state and the click handle; the start-up slide may still
    // be running when a click's slide begins.
    if (changeActiveState) {
        _activeState = nextState;
        _clickCoroutine = {};
    }
}

bw::Vec2 ToggleMono::TargetOf(bool state) {
    return {state ? DeltaXPosition : -DeltaXPosition, 0.0f};
}

void ToggleMono::FinishSlide(bool nextState) {
    if (bw::UiRect* handle = _handle.Get()) handle->SetAnchoredPosition(TargetOf(nextState));
    if (bw::Image* panel = _togglePanel.Get()) panel->sprite = nextState ? TurnOnColor : TurnOffColor;
    _activeState = nextState;
    _clickCoroutine = {};
}

void ToggleMono::Fields(bw::FieldVisitor& v) {
    v("_handle", _handle);
    v("_selfButtonComponent", _selfButtonComponent);
    v("_togglePanel", _togglePanel);
    v("TurnOnColor", TurnOnColor);
    v("TurnOffColor", TurnOffColor);
    v("ThenTurnOn", ThenTurnOn);
    v("ThenTurnOff", ThenTurnOff);
}

void ToggleMono::Operations(bw::OperationVisitor& v) {
    v("ToggleClicked", [this] { ToggleClicked(); });
}

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
