#pragma once
// The behaviour on a preset object that plays it. It chooses among the ScreenStatePreset
// variants on its own object by advert readiness each time it is shown, then shows each
// listed element after its delay and glides it along its path.

#include <cstddef>
#include <vector>

#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReader.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenStateReaderMono : public bw::Behaviour, public ScreenStateReader {
    BW_COMPONENT(ScreenStateReaderMono)
  public:
    ScreenStateReaderMono() = default;
    // A copy chooses its variants afresh among its own object's presets.
    ScreenStateReaderMono(const ScreenStateReaderMono& other)
        : bw::Behaviour(other), _isLoadAds(other._isLoadAds) {}

    bool IsLoadAds() const override { return _isLoadAds; }
    void SetIsLoadAds(bool value) override { _isLoadAds = value; }
    bw::SceneObject& ThisGameObject() override { return Owner(); }
    // Chooses the variant, then shows every element it lists as visible.
    void Show() override;
    // Switches off every element of the chosen variant (choosing one first if none was).
    void Hide() override;

    // The variant played last; nullptr before the first Show or Hide.
    ScreenStatePreset* ActivePreset() const { return _activePreset.Get(); }

    void Fields(bw::FieldVisitor& v) override { v("IsLoadAds", _isLoadAds); }

  private:
    void Init();
    void ScreenState(bool isActive);
    void ShowElement(const ScreenStatePreset& preset, std::size_t index, bw::UiRect& element);
    bw::Routine Appear(bw::Ref<bw::UiRect> element, float delay);
    bw::Routine Glide(bw::Ref<bw::UiRect> element, bw::Vec2 target, float delay);

    bool _isLoadAds = false;
    std::vector<bw::Ref<ScreenStatePreset>> _existingPresets;
    bw::Ref<ScreenStatePreset> _activePreset;
    bool _isInit = false;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
