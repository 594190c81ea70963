/*
 * Picks the cameras of a scene and does their projection math. Selection goes through the scene's
 * lookups and skips cameras that are not active and enabled. The point and ray conversions rebuild
 * the view and projection matrices on each call, so a changed pose, aspect or clip plane shows in
 * the next result.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace bw {

void Camera::Fields(FieldVisitor& v) {
    v("fieldOfView", fieldOfView);
    v("nearClip", nearClip);
    v("farClip", farClip);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("clear", clear);
    v("backgroundColor", backgroundColor);
    v("skyTopColor", skyTopColor);
    v("skyBottomColor", skyBottomColor);
    // Masks travel as int, the way layer masks are stored in scene data.
    int mask = static_cast<int>(cullingMask);
    v("cullingMask", mask);
    // Copied back so that a value the visitor puts in the local reaches the field.
    cullingMask = static_cast<unsigned>(mask);
    v("depth", depth);
}

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->ActiveScene() : nullptr;
    return scene ? Main(*scene) : nullptr;
}

Camera* Camera::Main(const Scene& scene) {
    for (SceneObject* object : scene.FindObjectsWithTag(MainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            // A tagged object whose cameras are all off does not end the search; the next one is
            // tried.
            if (camera->IsActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindObjectsOf<Camera>()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's pose without its scale, so a scaled parent does not squash the view.
    const Mat4 pose = glm::translate(Mat4(1.0f), Node().Position()) * glm::mat4_cast(Node().Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    const float a = std::max(aspect, 1e-4f);
    if (orthographic) {
        const float h = orthographicSize;
        // An orthographicSize of 5 at aspect 9/16 spans y -5..5 and x -2.8125..2.8125.
        return glm::orthoLH_NO(-h * a, h * a, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the view depth, so it is zero in the camera's own plane. A negative w is
    // kept: points behind the camera come out with x and y mirrored, and only the negative z tells
    // them apart.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

CameraRay Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 inverse = glm::inverse(ViewProjectionMatrix());
    const Vec2 ndc = viewport * 2.0f - Vec2{1, 1};
    // Unprojecting the same view point on the near and far planes serves both projections; the
    // ray's origin lies on the near plane, not at the camera.
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

}  // namespace bw
