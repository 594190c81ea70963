#pragma once
// Steers a bot: it faces the path's waypoints with a random offset and a fresh wobble every
// 0.1 seconds, moves on to the next (or the one after) within 60 units, and gains fat all
// the while.

#include "gameplay/CharacterController.h"
#include "gameplay/Fat.h"
#include "gameplay/Path.h"
#include "platform/core/Behaviour.h"
#include "platform/render/SkinnedMesh.h"

namespace Runtime {

class BotController : public bw::Behaviour, public CharacterController {
    BW_COMPONENT(BotController)
  public:
    static constexpr float SwitchDistance = 60.0f;
    static constexpr int GiveUpPasses = 1000;
    static constexpr float StepSeconds = 0.1f;
    static constexpr int FatPerStep = 4;

    // Editor-set: the bot's body, whose first material gets a random colour.
    bw::Ref<bw::SkinnedMesh> meshRenderer;

    // Declared by the interface; bots turn by facing points and never raise it.
    bw::Event<bw::Vec3>& OnRotate() override { return _onRotate; }

    // (x, 0, z) with x and z whole numbers from -50 up to 49.
    bw::Vec3 GetRandomVector() const;
    bw::Vec3 GetRandomVector(int random) const;

    // The index of the waypoint the bot is heading for.
    int CurrentPointNumber() const { return _currentPointNumber; }
    bool IsSteering() const { return _steering.IsRunning(); }

    void Fields(bw::FieldVisitor& v) override { v("meshRenderer", meshRenderer); }
    void OnStart() override;

  private:
    bw::Routine Steer();

    bw::Event<bw::Vec3> _onRotate;
    bw::Ref<Path> _path;
    int _currentPointNumber = 0;
    bw::SceneNode* _transform = nullptr;
    bw::Ref<Fat> _fat;
    bw::RoutineHandle _steering;
};

}  // namespace Runtime
