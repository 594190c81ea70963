#include "gameplay/NamePanel.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace Runtime {

void NamePanel::OnStart() {
    _transform = &Node();
    if (bw::Scene* scene = GetScene()) _camTransform = scene->FindWithTag(bw::Camera::MainCameraTag);
}

void NamePanel::OnFrame() {
    // The turn is only for the picture, and it is worked out whole each frame from where the
    // label and the camera are: in a scene nobody draws it is left out, and the first drawn
    // frame turns the label before it is drawn.
    const bw::Scene* scene = GetScene();
    if (!scene || !scene->IsDrawn()) return;
    if (const bw::SceneObject* camera = _camTransform.Get()) _transform->LookAt(camera->Node().Position());
}

}  // namespace Runtime
