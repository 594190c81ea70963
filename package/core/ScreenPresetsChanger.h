#pragma once
// Switches a screen between its layout presets.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenStateReader;

class ScreenPresetsChanger {
  public:
    virtual ~ScreenPresetsChanger() = default;

    // Switches the active preset's object on and the other registered ones off, then plays
    // the active preset in the variant for the current advert state.
    virtual void ShowActivePreset() = 0;
    // The active preset object and its reader; nullptr when none or when it is gone.
    virtual bw::SceneObject* ActivePresetGo() const = 0;
    virtual ScreenStateReader* ActivePreset() const = 0;
    // Makes the preset object's reader the active one (an object without a reader is
    // ignored) and plays it when `isShow`. `isCrash` has no effect.
    virtual void SetActivePreset(bw::SceneObject* activePreset, bool isShow, bool isCrash) = 0;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
