#pragma once
// The shared panels as a screen sees them, with helpers that switch groups of objects.

#include <vector>

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::RewardUI {

class ReusableUIScreen {
  public:
    virtual ~ReusableUIScreen() = default;

    virtual bw::SceneObject* PanelDiamondNumber() const = 0;
    virtual bw::SceneObject* TextLevelNumber() const = 0;
    virtual bw::SceneObject* PanelKeysGlobal() const = 0;
    // Switches each object on (Show) or off (Hide), in array order; null entries are skipped.
    virtual void ShowObjects(const std::vector<bw::SceneObject*>& showingObjects) = 0;
    virtual void HideObjects(const std::vector<bw::SceneObject*>& showingObjects) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
