#pragma once
// The dimmed backdrop behind pop-up screens. Each time it is switched on it fades the image
// of its first child in from transparent to `_maxAlpha`; `Disappear` fades it out and then
// switches the backdrop off.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::Screens {

class DarkBackground : public bw::Behaviour {
    BW_COMPONENT(DarkBackground)
  public:
    // Editor-set (scene data names them "_maxAlpha", "_dimmingSpeed" and "_color").
    float MaxAlpha() const { return _maxAlpha; }
    void SetMaxAlpha(float value) { _maxAlpha = value; }
    float DimmingSpeed() const { return _dimmingSpeed; }
    void SetDimmingSpeed(float value) { _dimmingSpeed = value; }
    bw::Color BackdropColor() const { return _color; }
    void SetBackdropColor(bw::Color value) { _color = value; }

    // Fatal configuration error "Background image are not found" without an image on the
    // first child.
    void OnEnabled() override;
    void Disappear();
    void SetNewAlpha(float deltaAlpha);

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine FadeIn();
    bw::Routine FadeOut();

    float _maxAlpha = 0.5f;
    float _dimmingSpeed = 0.1f;
    bw::Color _color = bw::Color::White();
    bw::Ref<bw::Image> _backGroundImage;
};

}  // namespace Packages::Scripts::Runtime::Screens
