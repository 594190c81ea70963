#pragma once
// The always-present panels that several screens share: the diamond balance panel, the level
// number text and the global keys panel.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::RewardUI {

class ReusableUIProvider {
  public:
    virtual ~ReusableUIProvider() = default;

    // nullptr when the reference is not set or its object is gone.
    virtual bw::SceneObject* PanelDiamondNumber() const = 0;
    virtual bw::SceneObject* TextLevelNumber() const = 0;
    virtual bw::SceneObject* PanelKeysGlobal() const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
