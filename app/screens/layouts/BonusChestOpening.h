#pragma once
// The opening of the daily bonus's fifth-day chest, on its collect button. The prize waits
// hidden inside the chest; once the chest is paid the collect button is switched on, and that
// starts the opening: the ways to open and to decline go away, the chest shakes, bursts in a
// flash and the prize takes its place, and only then does the collect button pop in.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace app::screens {

class BonusChestOpening : public bw::Behaviour {
    BW_COMPONENT(BonusChestOpening)
  public:
    static constexpr float ShakeSeconds = 0.6f;
    static constexpr float FlashSeconds = 0.25f;
    static constexpr float PopSeconds = 0.3f;

    bw::Ref<bw::SceneObject> chest;
    bw::Ref<bw::SceneObject> flash;
    bw::Ref<bw::SceneObject> prizePoint;
    // Switched off as the chest opens: the opening layouts and "no thanks".
    std::vector<bw::Ref<bw::SceneObject>> hideOnOpen;

    bool Opened() const { return _opened; }

    void Fields(bw::FieldVisitor& v) override;
    void OnEnabled() override;

  private:
    bw::Routine Open();

    bool _opened = false;
};

}  // namespace app::screens
