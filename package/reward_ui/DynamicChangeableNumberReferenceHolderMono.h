/*
 * Keeps two editor-set scene objects and hands them out as plain pointers through the holder
 * interface, so that the counter's code need not know this class.
 */
#pragma once
// The diamond counter's editor references, on the counter object.

#include <string_view>

#include "package/reward_ui/DynamicChangeableNumberReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberReferenceHolderMono : public bw::Behaviour,
                                                   public DynamicChangeableNumberReferenceHolder {
    BW_COMPONENT(DynamicChangeableNumberReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> image;
    // DynamicChangeableNumberProviderMono looks for the Text component on this very object, so the
    // component has to sit here and not on a child.
    bw::Ref<bw::SceneObject> textDiamondsNumber;

    bw::SceneObject* Image() const override { return image.Get(); }
    bw::SceneObject* TextDiamondsNumber() const override { return textDiamondsNumber.Get(); }

    void Fields(bw::FieldVisitor& v) override {
        // Both references must be visited here to take part in the scene data.
        v("image", image);
        v("textDiamondsNumber", textDiamondsNumber);
    }
};

}  // namespace Packages::Scripts::Runtime::RewardUI
