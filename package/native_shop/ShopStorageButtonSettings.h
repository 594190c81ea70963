#pragma once
// On the button that opens the storage: the button is hidden until the player reaches
// `targetLevel` (the stored "Level" + 1 counts as the level being played).

#include <string_view>

#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageButtonSettings : public bw::Behaviour {
    BW_COMPONENT(ShopStorageButtonSettings)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageButtonSettings";

    // Editor-set.
    int targetLevel = 0;

    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override { v("targetLevel", targetLevel); }
};

}  // namespace Packages::Scripts::Runtime::NativeShop
