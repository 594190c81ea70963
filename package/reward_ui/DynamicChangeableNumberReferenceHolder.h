#pragma once
// Editor references of the diamond counter's object.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberReferenceHolder {
  public:
    virtual ~DynamicChangeableNumberReferenceHolder() = default;

    // The diamond picture beside the number (the counter does not use it).
    virtual bw::SceneObject* Image() const = 0;
    // The object with the number text and its animation controller.
    virtual bw::SceneObject* TextDiamondsNumber() const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
