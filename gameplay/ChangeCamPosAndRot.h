#pragma once
// Puts the main camera at the stored camera pose; the scene can move on to the next pose.

#include <vector>

#include "gameplay/CamPos.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneNode.h"

class ChangeCamPosAndRot : public bw::Behaviour {
    BW_COMPONENT(ChangeCamPosAndRot)
  public:
    static constexpr const char* CurrentSchemeName = "CurrentPos";

    // Editor-set.
    std::vector<CamPos> camPoses;

    // The stored pose index, read and written through the settings store on every access.
    int CurrentCount() const;
    void SetCurrentCount(int value);

    void SetColorScheme(const CamPos& camPos);
    // Stores the next pose index (back to 0 after the last) and applies that pose.
    void ChangeColor();

    void Fields(bw::FieldVisitor& v) override { v("camPoses", camPoses); }
    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override;

  private:
    bw::SceneNode* MainCameraNode() const;

    // The main camera's node, found when the object is created.
    bw::Ref<bw::SceneObject> _cam;
};
