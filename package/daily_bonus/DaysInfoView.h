#pragma once
// The row of day tiles, in day order; its length is the length of the bonus sequence.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class DaysInfoView : public bw::Behaviour {
    BW_COMPONENT(DaysInfoView)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.DaysInfoView";

    // Editor-set.
    std::vector<bw::Ref<bw::SceneObject>> daysSprites;

    const std::vector<bw::Ref<bw::SceneObject>>& DaysSprites() const { return daysSprites; }

    // Authoring aid: appends every child of the row, in child order.
    void InitialAllChildSprites();

    void Fields(bw::FieldVisitor& v) override { v("daysSprites", daysSprites); }
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
