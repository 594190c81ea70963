#pragma once
// Places a copy of the main prize's model under its parent when built: scaled by 50, moved
// 70 units towards the viewer from the product's own offset, turned to the product's angles.
// Once a chest gives the main prize away, the prize's place is taken down.

#include <memory>

#include "package/chest_room/MainPrizePanel.h"
#include "package/store/Product.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class MainPrizePanelImpl final : public MainPrizePanel {
  public:
    static constexpr int ScaleMultiplier = 50;

    // A product without a model shows nothing (logged).
    MainPrizePanelImpl(const std::shared_ptr<Store::Product>& mainPrize, bw::SceneNode& prizeSpawnParent);

    // The copy of the model; nullptr when there is none or it is gone.
    bw::SceneObject* PrizeObject() const { return _prizeObject.Get(); }

    // The main prize was won: its place (the parent of the copy, with whatever else the scene
    // shows there, such as its label) is switched off for the rest of the visit.
    void TakeDown();

  private:
    bw::Ref<bw::SceneObject> _place;
    bw::Vec3 _offsetPosition{0, 0, -70};
    bw::Ref<bw::SceneObject> _prizeObject;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
