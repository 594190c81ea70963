#pragma once
// Plays one layout preset of a screen: picks the variant for the current advert state and
// shows or hides its elements.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenStateReader {
  public:
    virtual ~ScreenStateReader() = default;

    // Whether a rewarded advert is ready; set by the preset switcher before Show.
    virtual bool IsLoadAds() const = 0;
    virtual void SetIsLoadAds(bool value) = 0;
    virtual bw::SceneObject& ThisGameObject() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
