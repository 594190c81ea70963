#pragma once
// The page marks under the store's shelf strip, one per shelf; the first child of this
// object is the mark template. When the shelf in view changes, that shelf takes over the
// screen's title and random button, the other marks take the base look at once, and the
// current mark grows toward the active scale and colour over ten physics steps.

#include <string_view>
#include <vector>

#include "package/store/ShopScrolling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::Store {

class ShelfMark : public bw::Behaviour {
    BW_COMPONENT(ShelfMark)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ShelfMark";
    static constexpr int LabelChangeSteps = 10;
    // The share of the remaining way to the active look covered in one step.
    static constexpr float StepShare = 0.1f;

    ShelfMark() = default;
    // A copy keeps the editor-set looks and builds its own marks.
    ShelfMark(const ShelfMark& other);

    // Rebuilds the marks: the template and one copy of it per further shelf, all in the base
    // look.
    void Set();
    void SetBaseValues();
    // Gives the title and random button to the shelf in view again.
    void UpdateActiveShelf();

    const std::vector<bw::Ref<bw::Image>>& Marks() const { return _marks; }
    int CurrentActiveShelfId() const { return _currentActiveShelfId; }

    void OnEnabled() override;
    void OnPhysicsStep() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    bw::Routine SetActiveMark(int markId);
    void SetShelfActive(int shelfId) const;
    void SetBaseLook(bw::Image& mark) const;

    bw::Ref<bw::SceneObject> _markObject;
    std::vector<bw::Ref<bw::Image>> _marks;
    bw::Ref<ShopScrolling> _shopScrolling;
    int _currentActiveShelfId = 0;
    int _lastActiveShelfId = -1;
    bool _valuesSet = false;
    bw::Vec2 _baseScale{1, 1};
    bw::Vec2 _activeScale{1.3f, 1.3f};
    bw::Color _baseColor = bw::Color::White();
    bw::Color _activeColor = bw::Color::White();
};

}  // namespace Packages::Scripts::Runtime::Store
