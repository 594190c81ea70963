/*
 * Copies the main prize's model under its parent and sets its size, offset and angles from the
 * product. The parent is remembered before the model is checked, so TakeDown works even when no
 * copy was made.
 */
#include "package/chest_room/MainPrizePanelImpl.h"

#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

MainPrizePanelImpl::MainPrizePanelImpl(const std::shared_ptr<Store::Product>& mainPrize,
                                       bw::SceneNode& prizeSpawnParent)
    : _place(prizeSpawnParent.Owner()) {
    if (!mainPrize || !mainPrize->Object3D()) {
        bw::Log::Error("The chest room's main prize " +
                       (mainPrize ? mainPrize->Name() : std::string("(none)")) + " has no model to show");
        return;
    }
    bw::SceneObject& prize = bw::Instantiate(*mainPrize->Object3D(), prizeSpawnParent.Owner());
    bw::SceneNode& node = prize.Node();
    // A product scale of 2 becomes 100; below, a product offset of z = 10 becomes -60.
    node.SetLocalScale(mainPrize->Object3DScale() * static_cast<float>(ScaleMultiplier));
    node.SetLocalPosition(mainPrize->Object3DPosition() + _offsetPosition);
    node.SetRotation(bw::EulerToQuat(mainPrize->Object3DRotation()));
    _prizeObject = prize;
}

void MainPrizePanelImpl::TakeDown() {
    // Does nothing if the scene has already destroyed the place.
    if (bw::SceneObject* place = _place.Get()) place->SetActive(false);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
