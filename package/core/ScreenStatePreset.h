#pragma once
// One variant of a layout preset: which UI elements are visible, where each starts, after
// which delay it appears and along which path it then glides. The per-element lists run
// parallel to `UiElements`; an entry missing from a shorter list reads as off, zero or empty.

#include <cstddef>
#include <vector>

#include "package/core/MovementList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

class ScreenStatePreset : public bw::Behaviour {
    BW_COMPONENT(ScreenStatePreset)
  public:
    // Editor-set.
    bool AdsExist = false;
    float MovementMaxSpeed = 0.1f;
    float MovementMinSpeed = 0.01f;
    float MovementDeltaSpeed = 0.01f;
    std::vector<bw::Ref<bw::UiRect>> UiElements;
    std::vector<bool> IsActive;
    std::vector<bool> EditStartPosition;
    std::vector<bw::Vec2> NewStartPosition;
    std::vector<float> StartTime;
    std::vector<bool> MoveAfterStart;
    std::vector<MovementList> Movement;
    // Authoring aid for the number of path steps; not read at run time.
    int StepsNumber = 0;

    // Entry i of the parallel lists.
    bool IsActiveAt(std::size_t i) const { return i < IsActive.size() && IsActive[i]; }
    bool EditStartPositionAt(std::size_t i) const {
        return i < EditStartPosition.size() && EditStartPosition[i];
    }
    bw::Vec2 NewStartPositionAt(std::size_t i) const {
        return i < NewStartPosition.size() ? NewStartPosition[i] : bw::Vec2{0, 0};
    }
    float StartTimeAt(std::size_t i) const { return i < StartTime.size() ? StartTime[i] : 0.0f; }
    bool MoveAfterStartAt(std::size_t i) const { return i < MoveAfterStart.size() && MoveAfterStart[i]; }
    const MovementList* MovementAt(std::size_t i) const {
        return i < Movement.size() ? &Movement[i] : nullptr;
    }

    // Authoring command: appends the rectangles of the screen's direct children that carry no
    // preset, then those of the children of "ReusableUI", skipping ones already listed.
    void SetElements();
    bool ItemAlreadyExists(const bw::UiRect* item) const;
    // Fills each empty entry of UiElements, in order, with the last entry of
    // `AllScreenElements`, which it removes from there.
    void SetNewElements(std::vector<bw::Ref<bw::UiRect>>& AllScreenElements);

    bw::SceneObject* ReusableUI() const { return _reusableUI.Get(); }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    void AppendChildrenOf(const bw::SceneObject& parent);

    bw::Ref<bw::SceneObject> _reusableUI;
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
