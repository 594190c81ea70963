#pragma once
// Makes one flying diamond object.

namespace bw {
class SceneNode;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondCreator {
  public:
    virtual ~DiamondCreator() = default;

    // A diamond (UI rectangle, image, FlyingDiamond) under GetLastParent(parent).
    virtual bw::SceneObject& CreateDiamond(bw::SceneNode& parent) = 0;
    // Walks up from `parent` while the node's own object is switched on and carries a UI
    // rectangle, and returns the last node that passed; `parent` itself when it fails.
    virtual bw::SceneNode& GetLastParent(bw::SceneNode& parent) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
