/*
 * Applies one of a list of camera poses, chosen by an index kept in the settings store. OnCreated
 * finds the camera and restores the stored pose; ChangeColor advances the index and applies the
 * result. Both go through EntryAt, which turns any stored number into a usable entry, and
 * SetColorScheme, which moves the camera.
 */
#include "gameplay/ChangeCamPosAndRot.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"

namespace {

// A stored index from an older, longer list falls back to the first entry.
const CamPos* EntryAt(const std::vector<CamPos>& list, int index) {
    // With no poses the callers get null and leave the camera where it is.
    if (list.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(list.size())) return &list.front();
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

int ChangeCamPosAndRot::CurrentCount() const {
    return bw::SettingsStore::Active().GetInt(CurrentSchemeName, 0);
}

void ChangeCamPosAndRot::SetCurrentCount(int value) {
    bw::SettingsStore::Active().SetInt(CurrentSchemeName, value);
}

void ChangeCamPosAndRot::SetColorScheme(const CamPos& camPos) {
    bw::SceneNode* cam = MainCameraNode();
    // Without a main camera the pose is dropped, though ChangeColor has already stored the new
    // index.
    if (!cam) return;
    cam->SetLocalPosition(camPos.Position);
    cam->SetLocalRotation(bw::EulerToQuat(camPos.Rotation));
}

void ChangeCamPosAndRot::ChangeColor() {
    // With three poses, a stored 1 becomes 2 and a stored 2 becomes 0. An empty list gives 0.
    const int next = CurrentCount() + 1 < static_cast<int>(camPoses.size()) ? CurrentCount() + 1 : 0;
    SetCurrentCount(next);
    if (const CamPos* pose = EntryAt(camPoses, CurrentCount())) SetColorScheme(*pose);
}

void ChangeCamPosAndRot::Operations(bw::OperationVisitor& v) {
    v("ChangeColor", [this] { ChangeColor(); });
}

void ChangeCamPosAndRot::OnCreated() {
    if (bw::Scene* scene = GetScene()) {
        // The camera has to be found before the pose is applied below, because SetColorScheme
        // reaches it through `_cam`.
        bw::SceneObject* camera = scene->FindWithTag(bw::Camera::MainCameraTag);
        _cam = camera;
    }
    if (const CamPos* pose = EntryAt(camPoses, CurrentCount())) SetColorScheme(*pose);
}

bw::SceneNode* ChangeCamPosAndRot::MainCameraNode() const {
    bw::SceneObject* camera = _cam.Get();
    return camera ? &camera->Node() : nullptr;
}
