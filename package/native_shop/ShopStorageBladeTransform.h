#pragma once
// On a blade model: lifts the blade in the character preview by the height of its
// "SpawnPoint" marker (the hand's grip point), then removes the marker.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageBladeTransform : public bw::Behaviour {
    BW_COMPONENT(ShopStorageBladeTransform)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageBladeTransform";
    static constexpr std::string_view MarkerName = "SpawnPoint";
    static constexpr std::string_view TestSpawnCommand = "Test spawn";

    ShopStorageBladeTransform() = default;
    ShopStorageBladeTransform(const ShopStorageBladeTransform& other)
        : bw::Behaviour(other), spawnPoint(other.spawnPoint), spawnPointChild(other.spawnPointChild) {}

    // Editor-set (the preview sets the spawn point).
    bw::Ref<bw::SceneObject> spawnPoint;
    bw::Ref<bw::SceneObject> spawnPointChild;

    bw::SceneObject* SpawnPoint() const { return spawnPoint.Get(); }
    void SetSpawnPoint(bw::SceneObject* point) { spawnPoint = point; }
    float TargetY() const { return _targetY; }

    // Moves the marker to the blade's parent (keeping where it is in the world), sets the
    // blade's local position to (0, |marker y there|, 0) and destroys the marker. Throws
    // Store::MissingArgumentError when the blade has no marker.
    void PlaceBlade();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override {
        v(TestSpawnCommand, [this] { PlaceBlade(); });
    }

  private:
    float _targetY = 0.0f;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
