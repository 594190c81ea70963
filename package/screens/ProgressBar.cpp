/*
 * Builds a row of slider segments by copying one authored slider, and spreads a progress value
 * over them. ListMainSlider puts the authored slider first in both lists, SetSliderCount adds the
 * copies behind it, and UpdateProgressValue walks the sliders in that order. The segment count
 * starts at zero, so a progress value reaches no slider until SetSliderCount has run.
 */
#include "package/screens/ProgressBar.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

void ProgressBar::OnEnabled() {
    ListMainSlider();
}

void ProgressBar::ListMainSlider() {
    bw::Slider* slider = _mainSlider.Get();
    if (!slider) return;
    for (const auto& listed : _slidersList) {
        if (listed.Get() == slider) return;
    }
    bw::UiRect* rect = slider->Owner().GetComponent<bw::UiRect>();
    _rectSlidersList.insert(_rectSlidersList.begin(), bw::Ref<bw::UiRect>(rect));
    _slidersList.insert(_slidersList.begin(), bw::Ref<bw::Slider>(slider));
}

void ProgressBar::SetSliderCount(int count) {
    if (_barCountSet) return;
    _barCountSet = true;
    _barCount = count;
    // Called before the bar was ever switched on, the lists are still empty.
    ListMainSlider();
    const float width = _maxWidth / static_cast<float>(count);
    for (int n = 0; n < count; ++n) {
        bw::UiRect* segment = nullptr;
        if (n == 0) {
            segment = _rectSlidersList.empty() ? nullptr : _rectSlidersList.front().Get();
        } else if (bw::Slider* main = _mainSlider.Get()) {
            bw::SceneObject& copy = bw::Instantiate(main->Owner(), Owner());
            segment = copy.GetComponent<bw::UiRect>();
            _rectSlidersList.emplace_back(segment);
            _slidersList.emplace_back(copy.GetComponent<bw::Slider>());
        }
        if (segment) LayOut(*segment, n, width);
    }
}

void ProgressBar::LayOut(bw::UiRect& segment, int n, float width) {
    bw::SceneNode& node = segment.Node();
    node.SetParent(&Node(), false);
    node.SetLocalScale({1, 1, 1});
    node.SetLocalPosition({0, 0, 0});
    segment.SetSizeWithCurrentAnchors(bw::UiRect::Axis::Horizontal, width);
    bw::Vec3 position = node.LocalPosition();
    // Centres the row on the bar's origin: with _maxWidth 300 and three segments of 100, x is
    // -100, 0 and 100.
    position.x = static_cast<float>(n) * width + (width * 0.5f - _maxWidth * 0.5f);
    node.SetLocalPosition(position);
    segment.Owner().SetActive(true);
}

void ProgressBar::UpdateProgressValue(float newValue) {
    _barValue = newValue;
    float remaining = newValue;
    // With three segments, 1.25 sets 1, 0.25 and 0, so a lower value also empties the later
    // segments; 5 fills all three and the rest is dropped.
    for (int i = 0; i < _barCount && i < static_cast<int>(_slidersList.size()); ++i) {
        bw::Slider* slider = _slidersList[static_cast<std::size_t>(i)].Get();
        const bool whole = remaining >= 1.0f;
        // A segment whose slider is gone still uses up its share, so the others keep their values.
        if (slider) slider->SetValue(whole ? 1.0f : remaining);
        remaining = whole ? remaining - 1.0f : 0.0f;
    }
}

// The segment count and both lists are not visited; they are built at run time.
void ProgressBar::Fields(bw::FieldVisitor& v) {
    v("_mainSlider", _mainSlider);
    v("_maxWidth", _maxWidth);
}

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
