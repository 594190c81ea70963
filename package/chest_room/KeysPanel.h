#pragma once
// The chest room's three key pictures: lit for the keys left, dimmed for the keys spent.

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class KeysPanel {
  public:
    virtual ~KeysPanel() = default;

    // Dims the last lit key; nothing when none is lit.
    virtual void UseKey() = 0;
    // Lights all three keys.
    virtual void RestoreKeys() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
