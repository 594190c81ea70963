#pragma once
// The preset switcher a screen owns. It remembers every preset it has activated, so hiding
// the screen hides all of them.

#include <memory>
#include <vector>

#include "package/core/ScreenAds.h"
#include "package/core/ScreenPresetsChanger.h"
#include "package/core/ScreenStateReader.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenPresetsChangerImpl final : public ScreenPresetsChanger {
  public:
    // `screenAds` tells which variant to play; the package's sample provider when null.
    explicit ScreenPresetsChangerImpl(std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds);

    void ShowActivePreset() override;
    bw::SceneObject* ActivePresetGo() const override { return _activePresetGo.Get(); }
    void SetActivePresetGo(bw::SceneObject* value) { _activePresetGo = value; }
    ScreenStateReader* ActivePreset() const override { return _activePreset.Get(); }
    void SetActivePreset(ScreenStateReader* value) { _activePreset = value; }
    void SetActivePreset(bw::SceneObject* activePreset, bool isShow, bool isCrash) override;
    // Hides every registered preset and switches its object off.
    void HideActivePreset();

    // The readers activated so far, in order of first activation.
    std::vector<ScreenStateReader*> RegisteredPresets() const;

  private:
    bw::Ref<bw::SceneObject> _activePresetGo;
    bw::Ref<ScreenStateReader> _activePreset;
    std::vector<bw::Ref<ScreenStateReader>> _screePresets;
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
