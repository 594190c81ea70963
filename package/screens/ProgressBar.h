#pragma once
// The game screen's level progress bar: a row of slider segments that fill the bar's width.
// The first segment is authored; SetSliderCount copies it into the others once. Progress is
// counted in segments: 2.5 fills two segments and half of the third.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

class ProgressBar : public bw::Behaviour {
    BW_COMPONENT(ProgressBar)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Screens.GameScreen.ProgressBar";

    ProgressBar() = default;
    // A copy starts with no segments of its own; it lists its main slider when switched on.
    ProgressBar(const ProgressBar& other)
        : bw::Behaviour(other), _mainSlider(other._mainSlider), _maxWidth(other._maxWidth) {}

    // Lays out `count` segments side by side across the bar; only the first call has an effect.
    void SetSliderCount(int count);
    // Fills whole segments while the value lasts, then the fraction left.
    void UpdateProgressValue(float newValue);
    // The last value given to UpdateProgressValue.
    float GetCurrentValue() const { return _barValue; }
    // The same under the spelling some callers use, whose "С" is the Cyrillic letter.
    float GetСurrentValue() const { return GetCurrentValue(); }

    // The segments' rectangles and sliders, in order; the main slider first.
    const std::vector<bw::Ref<bw::UiRect>>& RectSlidersList() const { return _rectSlidersList; }
    const std::vector<bw::Ref<bw::Slider>>& SlidersList() const { return _slidersList; }
    int BarCount() const { return _barCount; }
    bool BarCountSet() const { return _barCountSet; }

    // Editor-set (scene data names them "_mainSlider" and "_maxWidth").
    bw::Slider* MainSlider() const { return _mainSlider.Get(); }
    void SetMainSlider(bw::Slider* slider) { _mainSlider = slider; }
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float value) { _maxWidth = value; }

    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    // Puts the main slider at the head of both lists unless it is listed already, so that
    // switching the bar off and on again does not list it twice.
    void ListMainSlider();
    void LayOut(bw::UiRect& segment, int n, float width);

    bw::Ref<bw::Slider> _mainSlider;
    std::vector<bw::Ref<bw::UiRect>> _rectSlidersList;
    std::vector<bw::Ref<bw::Slider>> _slidersList;
    int _barCount = 0;
    float _barValue = 0;
    bool _barCountSet = false;
    float _maxWidth = 300;
};

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
