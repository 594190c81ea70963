#pragma once
// Checks at start that the screens' root sits on its own render layer; `SetLayer` puts the
// whole screens tree there and makes its lights light that layer only. A failed check is
// logged and the game goes on.

#include <string>

#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

class UIScreensLayer : public bw::Behaviour {
    BW_COMPONENT(UIScreensLayer)
  public:
    // Editor-set.
    std::string LayerName = "UIScreen";

    void OnStart() override;
    // Authoring command.
    void SetLayer();

    void Fields(bw::FieldVisitor& v) override { v("LayerName", LayerName); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    // The layer named LayerName; throws when there is none.
    int CheckLayerExists() const;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
