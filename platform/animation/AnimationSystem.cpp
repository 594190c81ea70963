#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace bw {

void AnimationSystem::Add(AnimationController& controller) {
    for (const auto& c : _controllers) {
        if (c.Get() == &controller) return;
    }
    _controllers.emplace_back(controller);
}

void AnimationSystem::Remove(AnimationController& controller) {
    // Only emptied here: the list may be being walked by FrameStep.
    for (auto& c : _controllers) {
        if (c.Get() == &controller) {
            c.Reset();
            _removed = true;
        }
    }
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(_controllers.begin(), _controllers.end(),
                                                  [](const auto& c) { return c.Get() != nullptr; }));
}

void AnimationSystem::FrameStep(float delta) {
    // Controllers switched on during the walk start next frame.
    const std::size_t count = _controllers.size();
    bool gone = _removed;
    for (std::size_t i = 0; i < count; ++i) {
        AnimationController* controller = _controllers[i].Get();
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
    }
    // Entries emptied meanwhile (by Remove, or their controller's end) leave the list; a frame
    // without any does not walk it a second time.
    if (_removed || gone) {
        _controllers.erase(
            std::remove_if(_controllers.begin(), _controllers.end(), [](const auto& c) { return !c; }),
            _controllers.end());
        _removed = false;
    }
}

}  // namespace bw
