#pragma once
// The start screen's button that opens the missions screen: hidden below a level, and with a
// notification badge at exactly that level until it is pressed. The level is the stored int
// "CurrentLeve", which only the game writes.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionButton : public bw::Behaviour {
    BW_COMPONENT(DailyMissionButton)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.DailyMissionButton";
    static constexpr std::string_view CurrentLevelKey = "CurrentLeve";

    DailyMissionButton() = default;
    DailyMissionButton(const DailyMissionButton& other)
        : bw::Behaviour(other),
          _levelWhichWhowButton(other._levelWhichWhowButton),
          _notification(other._notification) {}

    void SetLevelWhichShowButton(int level) { _levelWhichWhowButton = level; }
    void SetNotification(bw::SceneObject* badge) { _notification = bw::Ref<bw::SceneObject>(badge); }
    bool FirstPress() const { return _firstPress; }

    void Fields(bw::FieldVisitor& v) override {
        v("_levelWhichWhowButton", _levelWhichWhowButton);
        v("_notification", _notification);
    }
    void OnCreated() override;
    void OnEnabled() override { ShowButton(_currentLevel); }

  private:
    void ShowButton(int level);

    int _levelWhichWhowButton = 0;
    bw::Ref<bw::SceneObject> _notification;
    int _currentLevel = 0;
    bool _firstPress = false;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
