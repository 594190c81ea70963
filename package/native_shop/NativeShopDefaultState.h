#pragma once
// A panel of offer slots of the native shop (one shop type). Its object also carries the
// sound player on which the slots play their purchase sound.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopDefaultState : public bw::Behaviour {
    BW_COMPONENT(NativeShopDefaultState)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.NativeShop.NativeShopDefaultState";

    // Editor-set.
    std::vector<bw::Ref<bw::SceneObject>> greenFrames;
    std::vector<bw::Ref<bw::SceneObject>> nativeShopButtons;

    // Hides every green frame.
    void DisableAllGreenFrames();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
