/*
 * Opens one of the child panels by a number counted from 1 and offers one named operation per
 * child, so scene events can pick a panel without passing an argument.
 */
#include "package/offers/VipScreenOptionState.h"

#include <stdexcept>
#include <string>

#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Offers {

const int VipScreenOptionState::VipScreenOpen = bw::AnimationController::Hash("VipScreenOpen");

void VipScreenOptionState::ChangeScreenOption(int index) {
    const bw::SceneNode& panel = Node();
    // The test for values below 1 comes first, so the cast never sees a negative number. With 3
    // children, 1 to 3 pass and 3 opens Child(2).
    if (index < 1 || static_cast<std::size_t>(index) > panel.ChildCount()) {
        throw std::out_of_range("VIP option " + std::to_string(index) + " is not one of the " +
                                std::to_string(panel.ChildCount()) + " option panels of " + Owner().Name());
    }
    bw::SceneObject& option = panel.Child(static_cast<std::size_t>(index - 1)).Owner();
    // Switched on before its controller is looked up and triggered; other panels are not touched.
    option.SetActive(true);
    bw::AnimationController* animator = option.GetComponent<bw::AnimationController>();
    if (!animator)
        throw bw::MissingReferenceError("The VIP option panel " + option.Name() +
                                        " has no animation controller");
    animator->SetTrigger(VipScreenOpen);
}

void VipScreenOptionState::Operations(bw::OperationVisitor& v) {
    // Without an owner there are no children to count, so no operations are offered.
    const std::size_t count = HasOwner() ? Node().ChildCount() : 0;
    for (std::size_t i = 1; i <= count; ++i) {
        const int index = static_cast<int>(i);
        v("ChangeScreenOption(" + std::to_string(index) + ")", [this, index] { ChangeScreenOption(index); });
    }
}

}  // namespace Packages::Scripts::Runtime::Offers
