/*
 * Fades the image on the first child in when the behaviour is enabled, and out when Disappear is
 * called. Both fades are routines that step the alpha by _dimmingSpeed through SetNewAlpha; the
 * fade-out ends by switching the behaviour's own object off.
 */
#include "package/core/DarkBackground.h"

#include "package/core/RuntimeUtils.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens {

void DarkBackground::OnEnabled() {
    const bw::SceneNode& node = Node();
    _backGroundImage = node.ChildCount() > 0 ? node.Child(0).Owner().GetComponent<bw::Image>() : nullptr;
    if (!_backGroundImage) UtilsPackage::RuntimeUtils::LogAndCrash("Background image are not found");
    // Must come before FadeIn, which takes its starting alpha from the image.
    SetNewAlpha(0.0f);
    StartRoutine(FadeIn());
}

void DarkBackground::Disappear() {
    if (IsActiveAndEnabled()) StartRoutine(FadeOut());
}

void DarkBackground::SetNewAlpha(float deltaAlpha) {
    if (_backGroundImage) _backGroundImage->color = _color.WithAlpha(deltaAlpha);
}

bw::Routine DarkBackground::FadeIn() {
    const bw::Ref<bw::Image> image = _backGroundImage;
    if (!image) co_return;
    float alpha = image->color.a;
    image->Owner().SetActive(true);
    // Stops once the alpha has passed the maximum: with _maxAlpha 0.5 and _dimmingSpeed 0.25 it
    // sets 0.25, 0.5 and 0.75. The image is tested again after each wait because it may be gone.
    while (image && !(image->color.a > _maxAlpha)) {
        alpha += _dimmingSpeed;
        SetNewAlpha(alpha);
        co_await bw::Wait::Seconds(0.01f);
    }
}

bw::Routine DarkBackground::FadeOut() {
    const bw::Ref<bw::Image> image = _backGroundImage;
    if (!image) co_return;
    float alpha = image->color.a;
    image->Owner().SetActive(true);
    while (image && image->color.a > 0.0f) {
        // Written before the subtraction, so the first step repeats the current alpha.
        SetNewAlpha(alpha);
        alpha -= _dimmingSpeed;
        co_await bw::Wait::NextPhysicsStep{};
    }
    Owner().SetActive(false);
}

void DarkBackground::Fields(bw::FieldVisitor& v) {
    v("_maxAlpha", _maxAlpha);
    v("_dimmingSpeed", _dimmingSpeed);
    v("_color", _color);
}

void DarkBackground::Operations(bw::OperationVisitor& v) {
    v("Disappear", [this] { Disappear(); });
}

}  // namespace Packages::Scripts::Runtime::Screens
