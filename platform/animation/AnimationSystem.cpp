#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace bw {
namespace {

// How far ahead of the walk the parked controllers' memory is asked for.
constexpr std::size_t RecordAhead = 8;
constexpr std::size_t RestAhead = 4;

}  // namespace

void AnimationSystem::Add(AnimationController& controller) {
    for (const auto& c : _controllers) {
        if (c.controller.Get() == &controller) return;
    }
    _controllers.push_back({Ref<AnimationController>(controller), nullptr, nullptr});
}

void AnimationSystem::Remove(AnimationController& controller) {
    // Only emptied here: the list may be being walked by FrameStep.
    for (auto& c : _controllers) {
        if (c.controller.Get() == &controller || c.parked == &controller) {
            c.controller.Reset();
            c.parked = nullptr;
            c.record = nullptr;
            _removed = true;
        }
    }
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_controllers.begin(), _controllers.end(),
                      [](const Entry& c) { return c.controller.Get() != nullptr; }));
}

void AnimationSystem::FrameStep(float delta) {
    // Parking holds only in a scene nobody draws and while no object's pause changed.
    const bool parking = !_scene.IsDrawn();
    const bool pausesChanged = _scene.PauseChanges() != _pausesSeen;
    _pausesSeen = _scene.PauseChanges();
    // Controllers switched on during the walk start next frame.
    const std::size_t count = _controllers.size();
    bool gone = _removed;
    for (std::size_t i = 0; i < count; ++i) {
        // Most controllers of a big level are parked, each a few lines all over memory: the
        // controller and its record are asked for some entries ahead, the rest a little later.
        if (parking && i + RecordAhead < count) {
            const Entry& ahead = _controllers[i + RecordAhead];
            if (ahead.parked) {
                __builtin_prefetch(ahead.parked);
                __builtin_prefetch(ahead.record);
            }
        }
        if (parking && i + RestAhead < count) {
            if (const AnimationController* ahead = _controllers[i + RestAhead].parked)
                ahead->PrefetchParked();
        }
        if (AnimationController* parked = _controllers[i].parked) {
            if (parking && !pausesChanged) {
                const float dt = parked->unscaledTime ? Time::UnscaledDeltaTime() : delta;
                if (parked->AdvanceParked(dt)) continue;
            }
            _controllers[i].parked = nullptr;
            _controllers[i].record = nullptr;
        }
        AnimationController* controller = _controllers[i].controller.Get();
        if (!controller) {
            gone = true;
            continue;
        }
        if (!controller->IsActiveAndEnabled()) continue;
        if (controller->Owner().IsPaused()) {
            // Paused, it stands still in the pose it would have had; once seen, it shows it.
            controller->CatchUpPoseIfSeen();
            continue;
        }
        const float dt = controller->unscaledTime ? Time::UnscaledDeltaTime() : delta;
        Scene::Guard(*controller, "animation", [&] { controller->Advance(dt); });
        // The step may have removed entries or added some (the list may have moved).
        if (parking && _controllers[i].controller.Get() == controller && controller->Parkable()) {
            _controllers[i].parked = controller;
            _controllers[i].record = controller->ParkedRecord();
        }
    }
    // Entries emptied meanwhile (by Remove, or their controller's end) leave the list; a frame
    // without any does not walk it a second time.
    if (_removed || gone) {
        _controllers.erase(std::remove_if(_controllers.begin(), _controllers.end(),
                                          [](const Entry& c) { return !c.controller; }),
                           _controllers.end());
        _removed = false;
    }
}

}  // namespace bw
