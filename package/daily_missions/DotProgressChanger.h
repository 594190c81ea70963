#pragma once
// One dot of a dot progress display: once reached it takes the complete colour and shows its
// mark (the object of its first child).

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DotProgressChanger : public bw::Behaviour {
    BW_COMPONENT(DotProgressChanger)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.DotProgressChanger";

    DotProgressChanger() = default;
    DotProgressChanger(const DotProgressChanger& other)
        : bw::Behaviour(other), _completeColor(other._completeColor) {}

    void SetComplete();

    bw::Color CompleteColor() const { return _completeColor; }
    void Fields(bw::FieldVisitor& v) override { v("_completeColor", _completeColor); }

  private:
    bw::Ref<bw::Image> _currentImage;
    bw::Ref<bw::SceneObject> _mark;
    bw::Color _completeColor{0.95f, 0.13f, 0.25f, 1.0f};
    bool _found = false;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
