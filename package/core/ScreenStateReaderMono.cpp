/*
 * Switches the elements of one screen layout on or off. Show picks a variant anew through Init and
 * then walks its element list, while Hide walks the list of the variant picked last. Delayed work
 * runs as routines: one switches an element on, others move it along its path. They outlive the
 * call that started them, so they test their references again after waiting.
 */
#include "package/core/ScreenStateReaderMono.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "package/core/RuntimeUtils.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

using UtilsPackage::RuntimeUtils;

void ScreenStateReaderMono::Show() {
    Init();
    ScreenState(true);
}

void ScreenStateReaderMono::Hide() {
    // The variant of the last Show is kept, so a changed advert flag does not send the hiding to a
    // layout that was not on display.
    if (!_isInit) Init();
    ScreenState(false);
}

void ScreenStateReaderMono::Init() {
    if (_existingPresets.empty()) {
        for (ScreenStatePreset* preset : Owner().GetComponents<ScreenStatePreset>()) {
            _existingPresets.emplace_back(preset);
        }
    }
    // The list is gathered only while it is empty, so presets destroyed since the last call have
    // to be dropped before one is chosen.
    std::erase_if(_existingPresets, [](const bw::Ref<ScreenStatePreset>& preset) { return !preset; });
    if (_existingPresets.empty()) RuntimeUtils::LogAndCrash("There is no ScreenStatePreset on the object ");
    // A lone preset is played whatever its AdsExist says; among several, the first match in the
    // list wins.
    if (_existingPresets.size() == 1) {
        _activePreset = _existingPresets.front();
    } else {
        _activePreset = nullptr;
        for (const auto& preset : _existingPresets) {
            if (preset->AdsExist == _isLoadAds) {
                _activePreset = preset;
                break;
            }
        }
        if (!_activePreset) {
            // Authored data should always have a variant for either advert state; showing the
            // first one keeps the screen usable.
            bw::Log::Error("No ScreenStatePreset with AdsExist " +
                           std::string(_isLoadAds ? "true" : "false") + " on the object " + Owner().Name() +
                           "; the first one is shown");
            _activePreset = _existingPresets.front();
        }
    }
    _isInit = true;
}

void ScreenStateReaderMono::ScreenState(bool isActive) {
    const bw::Ref<ScreenStatePreset> preset = _activePreset;
    if (!preset) return;
    const std::vector<bw::Ref<bw::UiRect>> elements = preset->UiElements;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        bw::UiRect* element = elements[i].Get();
        if (!element) continue;
        if (isActive && preset->IsActiveAt(i)) {
            ShowElement(*preset, i, *element);
            continue;
        }
        // Reached during Show too, for elements the variant lists as not visible.
        if (Owner().ActiveInHierarchy()) {
            if (auto* controller = GetComponent<bw::AnimationController>()) controller->StopPlayback();
        }
        element->Owner().SetActive(false);
    }
}

void ScreenStateReaderMono::ShowElement(const ScreenStatePreset& preset, std::size_t index,
                                        bw::UiRect& element) {
    // An element that is already on keeps its place and its running glide.
    if (element.Owner().ActiveSelf()) return;
    if (preset.EditStartPositionAt(index)) element.SetAnchoredPosition(preset.NewStartPositionAt(index));
    if (Owner().ActiveInHierarchy())
        StartRoutine(Appear(bw::Ref<bw::UiRect>(element), preset.StartTimeAt(index)));
    if (!preset.MoveAfterStartAt(index)) return;
    const MovementList* movement = preset.MovementAt(index);
    if (!movement) return;
    // Every step is scheduled now, each after the sum of the step times up to it.
    float delay = 0.0f;
    // Lists of unequal length are cut to the shorter one. Times of 0.5 and 1 start the glides 0.5
    // s and 1.5 s after this call, whether or not the first has arrived.
    const std::size_t steps = std::min(movement->Time.size(), movement->Pos.size());
    for (std::size_t step = 0; step < steps; ++step) {
        delay += movement->Time[step];
        if (Owner().ActiveInHierarchy()) {
            StartRoutine(Glide(bw::Ref<bw::UiRect>(element), movement->Pos[step], delay));
        }
    }
}

bw::Routine ScreenStateReaderMono::Appear(bw::Ref<bw::UiRect> element, float delay) {
    co_await bw::Wait::Seconds(delay);
    if (element) element->Owner().SetActive(true);
}

bw::Routine ScreenStateReaderMono::Glide(bw::Ref<bw::UiRect> element, bw::Vec2 target, float delay) {
    co_await bw::Wait::Seconds(delay);
    const ScreenStatePreset* preset = _activePreset.Get();
    if (!preset) co_return;
    float speed = preset->MovementMinSpeed;
    const float maxSpeed = preset->MovementMaxSpeed;
    const float deltaSpeed = preset->MovementDeltaSpeed;
    while (element) {
        const bw::Vec2 position = element->AnchoredPosition();
        if (glm::distance(position, target) <= 1.0f) co_return;
        // Speed is the share of the remaining distance covered per physics step: at 0.1, 100 units
        // shrink to 90. The glide stops within 1 unit of the target, without snapping onto it.
        element->SetAnchoredPosition(position + (target - position) * speed);
        if (speed < maxSpeed) speed += deltaSpeed;
        co_await bw::Wait::NextPhysicsStep{};
    }
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
