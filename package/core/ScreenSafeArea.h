#pragma once
// Fits a full-screen rectangle into the device's safe area when it is created: the sides
// always, the top and the bottom when their flags are set. `SetToChildScreens` hands the
// same fit to every screen under the object that lacks one.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenSafeArea : public bw::Behaviour {
    BW_COMPONENT(ScreenSafeArea)
  public:
    // Scene data names the flags "_SafeTop" and "_SafeButtom".
    bool SafeTop() const { return _safeTop; }
    void SetSafeTop(bool value) { _safeTop = value; }
    bool SafeButtom() const { return _safeButtom; }
    void SetSafeButtom(bool value) { _safeButtom = value; }

    void OnCreated() override { SafeAreaForSelfRect(); }
    // Throws std::invalid_argument "self rect not found" when the object has no rectangle.
    void SafeAreaForSelfRect();
    void ApplySafeArea(bw::UiRect& panel) const;
    // Authoring command: see SafeAreaForOrvaneScreensRect; then removes this component.
    void SetToChildScreens();
    void SafeAreaForOrvaneScreensRect();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bool _safeTop = true;
    bool _safeButtom = true;
    bw::Ref<bw::UiRect> _selfRect;
    // Kept for scene data; not read.
    std::vector<bw::Ref<bw::UiRect>> _screensRect;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
