/*
 * Turns the node towards the main camera every frame; the camera is looked up by tag once, at the
 * start.
 */
#include "gameplay/NamePanel.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace Runtime {

void NamePanel::OnStart() {
    _transform = &Node();
    if (bw::Scene* scene = GetScene()) _camTransform = scene->FindWithTag(bw::Camera::MainCameraTag);
}

void NamePanel::OnFrame() {
    if (const bw::SceneObject* camera = _camTransform.Get()) _transform->LookAt(camera->Node().Position());
}

}  // namespace Runtime
