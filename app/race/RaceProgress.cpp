/*
 * Measures each frame how far the followed object has come along the scene's path, until the
 * finish event pins the value at 1.
 */
#include "app/race/RaceProgress.h"

#include <algorithm>

#include "gameplay/GameLoop.h"
#include "platform/core/Scene.h"

namespace app {

void RaceProgress::OnStart() {
    _path = CoursePath::OfScene(*GetScene());
    _best = 0.0f;
    _progress = 0.0f;
    _finished = false;
    // The level is won: the bar is full, whatever the last frame measured.
    if (auto* loop = GetComponent<GameLoop>()) {
        loop->OnFinish.AddListener([self = bw::Ref<RaceProgress>(*this)] {
            if (!self) return;
            // Measured once more before _finished is set, because Update returns early from then
            // on and _best would keep an older distance.
            self->Update();
            self->_finished = true;
            self->_progress = 1.0f;
        });
    }
}

void RaceProgress::Update() {
    const bw::SceneObject* followed = player.Get();
    if (!followed || _path.Empty() || _finished) return;
    _best = std::max(_best, _path.Along(followed->Node().Position(), _best));
    const float end = _path.FinishDistance();
    // A best of 50 with the end at 200 gives 0.25.
    _progress = end > 0.0f ? std::clamp(_best / end, 0.0f, 1.0f) : 1.0f;
}

void RaceProgress::OnFrame() {
    Update();
}

}  // namespace app
